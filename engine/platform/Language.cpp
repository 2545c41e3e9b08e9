/*
 * Maps a locale name to a LanguageType by its leading letters, taking the name from the
 * environment.
 */
#include "engine/platform/Language.h"

#include <cctype>
#include <cstdlib>
#include <string>

namespace engine {

LanguageType languageFromLocale(std::string_view locale) {
    struct Code {
        const char* prefix;
        LanguageType language;
    };
    static constexpr Code codes[] = {
        {"en", LanguageType::English},  {"zh", LanguageType::Chinese},   {"fr", LanguageType::French},
        {"it", LanguageType::Italian},  {"de", LanguageType::German},    {"es", LanguageType::Spanish},
        {"nl", LanguageType::Dutch},    {"ru", LanguageType::Russian},   {"ko", LanguageType::Korean},
        {"ja", LanguageType::Japanese}, {"hu", LanguageType::Hungarian}, {"pt", LanguageType::Portuguese},
        {"ar", LanguageType::Arabic},   {"nb", LanguageType::Norwegian}, {"no", LanguageType::Norwegian},
        {"pl", LanguageType::Polish},
    };
    // The language part ends at the territory, codeset or modifier.
    std::string language;
    // "pt-BR" gives "pt" and "DE_de" gives "de"; the locale "C" gives "c", which matches no code
    // and ends as English.
    for (char c : locale) {
        if (!std::isalpha(static_cast<unsigned char>(c))) break;
        language += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    for (const Code& code : codes)
        if (language == code.prefix) return code.language;
    return LanguageType::English;
}

LanguageType getCurrentLanguage() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // An empty variable counts as unset. The first non-empty one decides even when its
        // language is unknown, so LC_ALL=C hides LANG=fr_FR.
        if (value && *value) return languageFromLocale(value);
    }
    return LanguageType::English;
}

}  // namespace engine
