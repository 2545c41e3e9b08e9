// The language the game starts in, chosen once at launch: a language forced by the host (the
// desktop's --language), else the player's setting (the first line of the "language" file in the
// writable folder), else the device's locale (PlatformBridge::systemLocale). Each may be a code or a
// locale name; one that names no shipped language reads as English, without a message.
#pragma once

#include <string>

namespace LanguageChoice {

inline constexpr const char* SETTING_FILE = "language";

// The first of the three that is not blank decides.
std::string choose(const std::string& forced, const std::string& setting, const std::string& systemLocale);

// Forces a language for this run; an empty code lifts it.
void force(const std::string& code);

// Chooses from the forced code, the setting file and the platform, and selects the texts.
void apply();

}  // namespace LanguageChoice
