#include "foundation/text/encoding.h"

#include <boost/locale/encoding_utf.hpp>
#include <clocale>
#include <locale>
#include <stdexcept>

namespace qel {
namespace {

template <class To, class From>
std::basic_string<To> convert(const std::basic_string<From>& text, const char* failure) {
    namespace conv = boost::locale::conv;
    try {
        return conv::utf_to_utf<To>(text, conv::stop);
    } catch (const conv::conversion_error&) {
        throw std::range_error(failure);
    }
}

}  // namespace

std::wstring toWString(const std::string& utf8) { return convert<wchar_t>(utf8, "wstring_convert: from_bytes error"); }

std::string toString(const std::wstring& wide) { return convert<char>(wide, "wstring_convert: to_bytes error"); }

std::string localName() {
    const char* native = std::setlocale(LC_CTYPE, "");
    std::string name = native ? native : "C";
    std::setlocale(LC_CTYPE, std::locale().name().c_str());
    return name;
}

}  // namespace qel
