#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qel {

/// The pieces between delimiters, empty ones included, except after the last delimiter. No text gives no piece.
std::vector<std::string> splitByString(std::string_view text, char delimiter);

/// The same for the matches of an ECMAScript expression, but no text gives one empty piece.
/// Throws `std::regex_error` for a malformed `pattern`.
std::vector<std::string> splitByRegex(const std::string& text, const std::string& pattern);

std::string joinString(const std::vector<std::string>& pieces, const std::string& separator);

/// Replaces every match of the expression `pattern` by the literal `replacement`, but drops a match that ends the
/// text, as the pieces of `splitByRegex` do: `a\b\` with every backslash made "/" gives `a/b`.
std::string replaceString(const std::string& text, const std::string& pattern, const std::string& replacement);

}  // namespace qel
