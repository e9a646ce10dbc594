#include "foundation/text/number_text.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace {

std::string format(double value, std::chars_format style, int precision) {
    constexpr int kLongestWholePart = std::numeric_limits<double>::max_exponent10 + 8;  // with sign, point, exponent
    precision = std::max(precision, 0);
    std::string text(kLongestWholePart + precision, '\0');
    text.resize(std::to_chars(text.data(), text.data() + text.size(), value, style, precision).ptr - text.data());
    return text;
}

bool isSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

/// For a number that does not fit its type: whether it is too close to zero rather than too large.
bool underflows(std::string_view number) {
    const size_t exponent = number.find_first_of("eE");
    if (exponent != std::string_view::npos) return number[exponent + 1] == '-';
    return number.find('.') < number.find_first_of("123456789");
}

}  // namespace

std::string fixedText(double value, int decimals) { return format(value, std::chars_format::fixed, decimals); }

std::string significantText(double value, int digits) { return format(value, std::chars_format::general, digits); }

template <class Real>
std::optional<Real> takeNumber(std::string_view& text) {
    const char* const end = text.data() + text.size();
    const char* first = std::find_if_not(text.data(), end, isSpace);
    if (end - first > 1 && first[0] == '+' && first[1] != '-') ++first;

    Real value{};
    const auto [last, error] = std::from_chars(first, end, value);
    if (error == std::errc::invalid_argument) return std::nullopt;
    if (error == std::errc::result_out_of_range) {
        value = underflows({first, last}) ? 0 : std::numeric_limits<Real>::infinity();
        if (*first == '-') value = -value;
    }
    text = {last, end};
    return value;
}

template std::optional<float> takeNumber(std::string_view&);
template std::optional<double> takeNumber(std::string_view&);
