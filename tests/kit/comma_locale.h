#pragma once

#include <string>

namespace kit {

/// While it lives, the C library reads and prints numbers with a decimal comma, as for a German user of a Qt program.
/// Throws `std::runtime_error` when no such locale is installed and none can be compiled.
class CommaLocale {
public:
    CommaLocale();
    ~CommaLocale();
    CommaLocale(const CommaLocale&) = delete;
    CommaLocale& operator=(const CommaLocale&) = delete;

private:
    std::string earlier;
};

}  // namespace kit
