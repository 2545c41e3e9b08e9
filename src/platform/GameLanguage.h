// The languages the game ships texts for and which of them a locale asks for. A language is a
// code ("en", "zh-Hans") that names its text file ("languages/Localized_<code>") and, for every
// language but English, the folder of its lettered pictures. Adding a language is one entry in
// the list and one text file. Nothing here reads files or keeps state.
#pragma once

#include "engine/platform/Language.h"

#include <string>
#include <string_view>
#include <vector>

namespace GameLanguage {

inline constexpr const char* ENGLISH = "en";
inline constexpr const char* SIMPLIFIED_CHINESE = "zh-Hans";

// The codes of the shipped languages, English first.
std::vector<std::string> shippedCodes();
// The shipped language with this code (letter case and "_" for "-" ignored), or nothing.
const char* findShipped(std::string_view code);
// The shipped language a locale name or language tag asks for ("zh_CN.UTF-8", "zh-Hans", "en_GB",
// "C"); English when it names none that ships. Chinese written in Traditional characters (zh-Hant,
// or a zh locale of Taiwan, Hong Kong or Macau) is not Simplified Chinese and reads English.
const char* fromLocale(std::string_view locale);
// The shipped language of an engine language: English for one the game does not ship.
const char* fromEngineLanguage(engine::LanguageType language);

}  // namespace GameLanguage
