/*
 * Picks the first non-blank wish of host, setting file and device and hands its shipped code to
 * the localisation table, so force only counts when it runs before apply.
 */
#include "platform/LanguageChoice.h"

#include "engine/files/FileUtils.h"
#include "platform/GameLanguage.h"
#include "platform/LocalizedString.h"
#include "platform/OVUtilities.h"
#include "platform/PlatformBridge.h"

namespace {

std::string& forcedCode() {
    static std::string code;
    return code;
}

std::string settingInFile() {
    engine::FileUtils& files = engine::FileUtils::getInstance();
    const std::string text = files.getStringFromFile(files.getWritablePath() + LanguageChoice::SETTING_FILE);
    // Without a line feed, find gives npos and the whole text is the setting.
    return text.substr(0, text.find('\n'));
}

}  // namespace

std::string LanguageChoice::choose(const std::string& forced, const std::string& setting,
                                   const std::string& systemLocale) {
    for (const std::string& wish : {forced, setting, systemLocale}) {
        const std::string trimmed = OVUtilities::trimString(wish);
        // A wish that names no shipped language still ends the search, as English; later ones are
        // not tried.
        if (!trimmed.empty()) return GameLanguage::fromLocale(trimmed);
    }
    return GameLanguage::ENGLISH;
}

void LanguageChoice::force(const std::string& code) { forcedCode() = code; }

void LanguageChoice::apply() {
    SetLocalizationLanguage(choose(forcedCode(), settingInFile(), PlatformBridge::current().systemLocale()));
}
