// Pictures with words in them are drawn once per language: the English one in its module's folder,
// every other language's under the language's folder ("zh-Hans/GameResources/..."), which the game
// searches first when it plays in that language. Pictures without words are shared by all.
#pragma once

#include "core/Picture.h"

#include <array>
#include <functional>
#include <string>

namespace artgen {

enum class Language { English, SimplifiedChinese };

inline constexpr std::array<Language, 2> kLanguages{Language::English, Language::SimplifiedChinese};

// "" for English, "zh-Hans/" for Simplified Chinese: the folder in front of the module's.
std::string languageFolder(Language language);

// One text in every language.
struct Words {
    const char* english;
    const char* simplifiedChinese;
    const char* in(Language language) const {
        return language == Language::SimplifiedChinese ? simplifiedChinese : english;
    }
};

using LetteredDrawFn = std::function<void(cairo_t* cr, double width, double height, Language language)>;

// A callable add(name, width, height, draw) that appends the picture once per language.
inline auto letteredAdder(Pictures& pictures, std::string module, std::string prefix = "") {
    return [&pictures, module = std::move(module), prefix = std::move(prefix)](const std::string& name, int width,
                                                                               int height, const LetteredDrawFn& draw) {
        for (const Language language : kLanguages)
            pictures.push_back({languageFolder(language) + module, prefix + name, width, height,
                                [draw, language](cairo_t* cr, double w, double h) { draw(cr, w, h, language); }});
    };
}

}  // namespace artgen
