#include "foundation/diagnostics.h"

#include <cstdio>
#include <string>

void reportError(std::string_view text, const char* function, int line) {
    printLine("#!!!!Error Str = " + std::string(text) + "Line in FUNC: " + function + ":" + std::to_string(line));
}

void printLine(std::string_view text) {
    const std::string line = std::string(text) + '\n';
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fflush(stdout);
}
