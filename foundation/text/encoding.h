#pragma once

#include <string>

namespace qel {

/// Between UTF-8 and one wide character for each code point. Overlong forms, surrogates and values above U+10FFFF
/// throw `std::range_error`; a byte-order mark is an ordinary character.
std::wstring toWString(const std::string& utf8);
std::string toString(const std::wstring& wide);

/// The local encoding is UTF-8 on every system that we run on.
inline std::string utf8ToLocal(const std::string& text) { return text; }
inline std::string localToUtf8(const std::string& text) { return text; }

/// The name of the environment's character-type locale, or "C" when that is not installed. Leaves the C library's
/// category at the global C++ locale, so no other thread may depend on it meanwhile.
std::string localName();

}  // namespace qel
