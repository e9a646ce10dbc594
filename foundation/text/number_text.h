#pragma once

#include <optional>
#include <string>
#include <string_view>

// Numbers as text, always with a decimal point, whatever the locale of the process.

/// Like "%.*f".
std::string fixedText(double value, int decimals = 6);

/// Like "%.*g".
std::string significantText(double value, int digits = 6);

/// Reads a number from the front of `text`, after any white space, and removes both from `text`. Takes a leading
/// "+", "inf" and "nan"; a value beyond the type's range becomes infinite, or zero. Without a number `text` stays.
/// Defined for float and double.
template <class Real>
std::optional<Real> takeNumber(std::string_view& text);

/// The number at the front of `text`; what follows it is ignored.
template <class Real>
std::optional<Real> parseNumber(std::string_view text) {
    return takeNumber<Real>(text);
}
