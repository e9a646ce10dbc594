#pragma once

#include <stdexcept>
#include <string>

namespace kit {

/// The text of the `std::runtime_error` that `call` throws; "nothing thrown" when it returns.
template <class Call>
std::string thrownText(Call call) {
    try {
        call();
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "nothing thrown";
}

}  // namespace kit
