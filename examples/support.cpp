// Supports one model, and writes points.json, result.stl and supports.stl into a folder.

#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "support_api/support_api.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kUsage = "usage: example_support MODEL.stl OUT_DIR [--settings FILE.json] [--manual POINTS.json]";

/// A settings file without keys, so that the starting values hold.
class EmptySettingsFile {
public:
    EmptySettingsFile() {
        const int file = mkstemp(path.data());
        if (file < 0) throw std::runtime_error("cannot create " + path);
        close(file);
        std::ofstream(path) << "{}";
    }
    ~EmptySettingsFile() { std::remove(path.c_str()); }
    EmptySettingsFile(const EmptySettingsFile&) = delete;
    EmptySettingsFile& operator=(const EmptySettingsFile&) = delete;

    std::string path = fs::temp_directory_path() / "support-settings-XXXXXX";
};

fs::path resourceFolder(const char* program) {
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    return (error ? fs::absolute(program) : self).parent_path() / "../Resources/resources";
}

void support(int argc, char** argv) {
    std::map<std::string, std::string> options = {{"--settings", ""}, {"--manual", ""}};
    std::vector<std::string> paths;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (options.contains(argument) && i + 1 < argc) {
            options[argument] = argv[++i];
        } else {
            paths.push_back(argument);
        }
    }
    if (paths.size() != 2) throw std::runtime_error(kUsage);

    // To the library a missing point file is a model without points; here it is a slip of the finger.
    const std::string& points = options["--manual"];
    if (!points.empty() && !fs::exists(points)) throw std::runtime_error("cannot open " + points);

    const EmptySettingsFile empty;
    const std::string& settings = options["--settings"].empty() ? empty.path : options["--settings"];
    const fs::path out = paths[1];
    float progress = 0;
    bool interrupt = false;
    sp_api::Support_Api api(resourceFolder(argv[0]));
    if (!api.generatedSupport(paths[0], settings, points, out / "points.json", out / "result.stl", out / "supports.stl",
                              progress, interrupt, /*autoFlag=*/points.empty())) {
        throw std::runtime_error(api.lastError());
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::signal(SIGXFSZ, SIG_IGN);  // a limit on file sizes then fails the write, as a full disk does
    try {
        support(argc, argv);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
