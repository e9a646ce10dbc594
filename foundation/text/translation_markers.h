#pragma once

#include <string>
#include <string_view>

// Texts for the user leave the libraries between two markers, so that the application can find and translate them.

inline constexpr std::string_view kTranslationOpen = "@qel@tr_::(";
inline constexpr std::string_view kTranslationClose = ")::_tr@qel";

inline std::string markedForTranslation(std::string_view text) {
    return std::string(kTranslationOpen).append(text).append(kTranslationClose);
}

inline std::string withoutTranslationMarkers(std::string text) {
    for (const std::string_view marker : {kTranslationOpen, kTranslationClose}) {
        for (auto at = text.find(marker); at != std::string::npos; at = text.find(marker, at)) {
            text.erase(at, marker.size());
        }
    }
    return text;
}
