#include "core/Lettering.h"

namespace artgen {

std::string languageFolder(Language language) { return language == Language::SimplifiedChinese ? "zh-Hans/" : ""; }

bool isLanguageModule(const std::string& module) {
    for (const Language language : kLanguages)
        if (!languageFolder(language).empty() && module.starts_with(languageFolder(language))) return true;
    return false;
}

}  // namespace artgen
