// The languages a device may report, and the one this process runs in (from the locale on desktop).
// Only the enumeration and the look-up; texts are the game's business.
#pragma once

#include <string_view>

namespace engine {

enum class LanguageType {
    English,
    Chinese,
    French,
    Italian,
    German,
    Spanish,
    Dutch,
    Russian,
    Korean,
    Japanese,
    Hungarian,
    Portuguese,
    Arabic,
    Norwegian,
    Polish,
};

// From a locale name such as "de_DE.UTF-8" or "pt-BR"; English when unknown or empty.
LanguageType languageFromLocale(std::string_view locale);
// From LC_ALL, LC_MESSAGES or LANG, in that order.
LanguageType getCurrentLanguage();

}  // namespace engine
