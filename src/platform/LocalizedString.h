// Localised texts by key from the packaged file "languages/Localized_en",
// parsed on the first look-up. A key the file does not define (or defines as
// empty) comes back unchanged. Main thread only; no locking.
#pragma once

#include <map>
#include <string>

#include "engine/platform/Language.h"

// The text for key, or key itself; null for a null key. The pointer stays
// valid until PurgeLocalizedStringCache().
const char* LocalizedString(const char* key, const char* comment);
const char* LocalizedString(const char* key);

// Stored only: the file name does not depend on the language.
void SetLocalizationLanguage(engine::LanguageType language);
engine::LanguageType GetLocalizationLanguage();

// Empties the table; the next look-up reads the file again.
void PurgeLocalizedStringCache();

namespace Localization {

// Parses the bytes of a localisation file into table (first definition wins).
void parseInto(const std::string& content, std::map<std::string, std::string>& table);

}  // namespace Localization
