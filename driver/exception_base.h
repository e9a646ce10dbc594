#pragma once

#include <string>
#include <utility>

namespace qel {

/// Ends a task on purpose, as a cancel does. It is no `std::exception`, so handlers for errors let it pass.
class ExceptionBase {
public:
    explicit ExceptionBase(std::string message, int code = 0) : text(std::move(message)), number(code) {}

    const std::string& message() const { return text; }
    int code() const { return number; }

private:
    std::string text;
    int number;
};

}  // namespace qel
