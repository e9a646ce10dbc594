#include "foundation/text/split_join.h"

#include <algorithm>
#include <regex>

namespace qel {
namespace {

/// One piece more than there are matches.
std::vector<std::string> piecesAroundMatches(const std::string& text, const std::string& pattern) {
    const std::regex expression(pattern);
    std::vector<std::string> pieces;
    auto rest = text.begin();
    for (std::sregex_iterator match(text.begin(), text.end(), expression), end; match != end; ++match) {
        pieces.emplace_back(rest, (*match)[0].first);
        rest = (*match)[0].second;
    }
    pieces.emplace_back(rest, text.end());
    return pieces;
}

}  // namespace

std::vector<std::string> splitByString(std::string_view text, char delimiter) {
    std::vector<std::string> pieces;
    for (size_t first = 0; first < text.size();) {
        const size_t last = std::min(text.find(delimiter, first), text.size());
        pieces.emplace_back(text.substr(first, last - first));
        first = last + 1;
    }
    return pieces;
}

std::vector<std::string> splitByRegex(const std::string& text, const std::string& pattern) {
    auto pieces = piecesAroundMatches(text, pattern);
    if (pieces.size() > 1 && pieces.back().empty()) pieces.pop_back();
    return pieces;
}

std::string joinString(const std::vector<std::string>& pieces, const std::string& separator) {
    std::string text;
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0) text += separator;
        text += pieces[i];
    }
    return text;
}

std::string replaceString(const std::string& text, const std::string& pattern, const std::string& replacement) {
    return joinString(splitByRegex(text, pattern), replacement);
}

}  // namespace qel
