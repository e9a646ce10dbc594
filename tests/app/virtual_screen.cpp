#include "tests/app/virtual_screen.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace kit {

void startVirtualScreen() {
    // Only the abstract socket: a file in /tmp would be shared with the servers of other network namespaces.
    std::FILE* server = popen(
        "Xvfb -displayfd 1 -screen 0 1280x720x24 -dpi 96 -terminate -nolisten tcp -nolisten unix 2>/dev/null &", "r");
    int display = -1;
    const bool started = server && std::fscanf(server, "%d", &display) == 1;
    if (server) pclose(server);
    if (!started) throw std::runtime_error("Xvfb did not start");

    setenv("DISPLAY", (':' + std::to_string(display)).c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    unsetenv("XDG_CURRENT_DESKTOP");  // no native file dialogs
    unsetenv("QT_QPA_PLATFORMTHEME");
}

}  // namespace kit
