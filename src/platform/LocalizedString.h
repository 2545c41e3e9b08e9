// Localised texts by key from the packaged file of the selected language,
// "languages/Localized_<code>" (GameLanguage.h), parsed on the first look-up.
// English ("languages/Localized_en") is the fallback for every key the
// language's file lacks or spoils; a key neither file defines (or defines as
// empty) comes back unchanged. Main thread only; no locking.
#pragma once

#include <map>
#include <string>

#include "engine/platform/Language.h"

// The text for key, or key itself; null for a null key. The pointer stays
// valid until PurgeLocalizedStringCache().
const char* LocalizedString(const char* key, const char* comment);
const char* LocalizedString(const char* key);

// Chooses the language whose file the table is read from (English for one the game does not ship),
// emptying the table when that changes. The engine language given is kept as given.
void SetLocalizationLanguage(engine::LanguageType language);
engine::LanguageType GetLocalizationLanguage();
// The same by code ("zh-Hans"); a code the game does not ship selects English.
void SetLocalizationLanguage(const std::string& code);
// The code of the language the texts come from, "en" by default.
const std::string& GetLocalizationLanguageCode();
// The folder that holds the selected language's lettered pictures, "zh-Hans/"; empty for English,
// whose pictures are the shared ones.
std::string GetLocalizationPictureFolder();

// Empties the table; the next look-up reads the file again.
void PurgeLocalizedStringCache();

namespace Localization {

// Parses the bytes of a localisation file into table (first definition wins).
void parseInto(const std::string& content, std::map<std::string, std::string>& table);

// The language's texts over the English ones: every English key takes the language's text when that
// is usable (not empty, well-formed UTF-8, the same printf conversions in the same order), else the
// English one; keys only the language defines are kept.
std::map<std::string, std::string> overlay(const std::map<std::string, std::string>& english,
                                           const std::map<std::string, std::string>& language);

// The file name of a language's texts, "languages/Localized_zh-Hans".
std::string fileFor(const std::string& code);

}  // namespace Localization
