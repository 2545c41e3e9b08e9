// The localisation table: parsed once from the selected language's file over
// "languages/Localized_en" on the first look-up, kept until purged. The line
// rules are those the packaged file has always been written for, quirks included.
#include "platform/LocalizedString.h"

#include "engine/files/FileUtils.h"
#include "engine/text/Utf8.h"
#include "platform/GameLanguage.h"

#include <algorithm>
#include <vector>

namespace {

constexpr const char* FILE_PREFIX = "languages/Localized_";

// An empty table doubles as the mark for not yet loaded, so clearing it is enough to force a fresh
// read.
std::map<std::string, std::string>& table() {
    static std::map<std::string, std::string> texts;
    return texts;
}

engine::LanguageType& selectedLanguage() {
    static engine::LanguageType language = engine::LanguageType::English;
    return language;
}

std::string& selectedCode() {
    static std::string code = GameLanguage::ENGLISH;
    return code;
}

std::string trimAll(const std::string& text, const char* characters) {
    const size_t begin = text.find_first_not_of(characters);
    if (begin == std::string::npos) return std::string();
    return text.substr(begin, text.find_last_not_of(characters) - begin + 1);
}

std::string trimLeading(const std::string& text, char c) {
    const size_t begin = text.find_first_not_of(c);
    return begin == std::string::npos ? std::string() : text.substr(begin);
}

std::string trimTrailing(const std::string& text, char c) {
    const size_t end = text.find_last_not_of(c);
    return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

// Turns a backslash followed by n into one line feed; a backslash before another character, or at
// the very end, stays as it is.
std::string expandLineFeeds(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

void parseLine(const std::string& line, std::map<std::string, std::string>& texts) {
    // The marks count anywhere in the line, so an entry whose text holds a web address with two
    // slashes is dropped whole.
    if (line.find("/*") != std::string::npos || line.find("//") != std::string::npos) return;
    const size_t equals = line.find('=');
    if (equals == std::string::npos) return;
    // The character before "=" is dropped: the format puts a blank or the
    // key's closing quotation mark there.
    const std::string rawKey = equals == 0 ? line : line.substr(0, equals - 1);
    // In "ok" = "Yes"; the equals sign is at index 5, so the raw key is the first four characters
    // and trims to ok. Written without blanks, "ok"="Yes"; loses the closing quotation mark
    // instead and gives the same key.
    const std::string key = trimAll(trimAll(rawKey, " \t"), "\"");
    std::string text = trimAll(line.substr(equals + 1), " \t");
    // The semicolon has to go before the closing quotation mark, which it hides: Yes"; becomes
    // Yes" and then Yes.
    text = trimTrailing(trimTrailing(trimLeading(text, '"'), ';'), '"');
    texts.emplace(key, expandLineFeeds(text));
}

std::map<std::string, std::string> readFile(const std::string& code) {
    std::map<std::string, std::string> texts;
    // A file not found reads as empty, which adds nothing.
    Localization::parseInto(engine::FileUtils::getInstance().getStringFromFile(Localization::fileFor(code)), texts);
    return texts;
}

// English is read for every language, since overlay needs it as the base. When neither file yields
// an entry the table stays empty, and the next look-up reads again.
void loadTable() {
    const std::map<std::string, std::string> english = readFile(GameLanguage::ENGLISH);
    if (selectedCode() == GameLanguage::ENGLISH)
        table() = english;
    else
        table() = Localization::overlay(english, readFile(selectedCode()));
}

// The printf conversions of a text in order ("%s", "%d", "%.2f"), "%%" left out.
std::vector<std::string> conversions(const std::string& text) {
    std::vector<std::string> found;
    for (std::size_t i = text.find('%'); i != std::string::npos; i = text.find('%', i)) {
        const std::size_t end = text.find_first_of("diouxXeEfFgGaAcspn%", i + 1);
        if (end == std::string::npos) {
            found.push_back(text.substr(i));
            break;
        }
        // In "%d of 5%%" the first match is kept as "%d"; the "%%" ends right after its start and
        // is left out.
        if (text[end] != '%' || end != i + 1) found.push_back(text.substr(i, end + 1 - i));
        i = end + 1;
    }
    return found;
}

// A text that really contains the replacement character counts as malformed too.
bool isWellFormedUtf8(const std::string& text) {
    const std::u32string decoded = engine::decodeUtf8(text);
    return std::find(decoded.begin(), decoded.end(), engine::kReplacementCharacter) == decoded.end();
}

// A translation that is empty, broken or formats differently would show nothing, boxes, or read
// arguments the caller never passed.
bool usableTranslation(const std::string& text, const std::string& english) {
    // The conversions are compared by spelling as well as order, so "%.1f" against an English
    // "%.2f" is refused.
    return !text.empty() && isWellFormedUtf8(text) && conversions(text) == conversions(english);
}

}  // namespace

void Localization::parseInto(const std::string& content, std::map<std::string, std::string>& texts) {
    // The last byte is the file's closing line feed; an empty file has none.
    if (content.empty()) return;
    // The last byte goes whatever it is, so a file must end in a line feed or its last line loses
    // a character.
    const std::string body = content.substr(0, content.size() - 1);
    size_t start = 0;
    while (start <= body.size()) {
        size_t end = body.find('\n', start);
        if (end == std::string::npos) end = body.size();
        parseLine(body.substr(start, end - start), texts);
        start = end + 1;
    }
}

std::map<std::string, std::string> Localization::overlay(const std::map<std::string, std::string>& english,
                                                         const std::map<std::string, std::string>& language) {
    // Starting from the language's own texts keeps the keys English lacks; those are not checked
    // for usability.
    std::map<std::string, std::string> texts = language;
    for (const auto& [key, text] : english) {
        const auto translated = texts.find(key);
        if (translated == texts.end())
            texts.emplace(key, text);
        else if (!usableTranslation(translated->second, text))
            translated->second = text;
    }
    return texts;
}

std::string Localization::fileFor(const std::string& code) { return FILE_PREFIX + code; }

// A hit returns a pointer into the table, a miss the caller's own key pointer, which lives only as
// long as the caller keeps it. An entry with empty text counts as a miss.
const char* LocalizedString(const char* key, const char* /*comment*/) {
    if (table().empty()) loadTable();
    if (key == nullptr) return nullptr;
    const auto found = table().find(key);
    if (found == table().end() || found->second.empty()) return key;
    return found->second.c_str();
}

const char* LocalizedString(const char* key) { return LocalizedString(key, key); }

void SetLocalizationLanguage(engine::LanguageType language) {
    SetLocalizationLanguage(std::string(GameLanguage::fromEngineLanguage(language)));
    // Set after the other overload, which does not touch it: a later choice by code leaves
    // GetLocalizationLanguage answering the old value.
    selectedLanguage() = language;
}

engine::LanguageType GetLocalizationLanguage() { return selectedLanguage(); }

void SetLocalizationLanguage(const std::string& code) {
    const char* shipped = GameLanguage::findShipped(code);
    const std::string chosen = shipped != nullptr ? shipped : GameLanguage::ENGLISH;
    // Choosing the current language again keeps the table, and with it the pointers handed out
    // earlier.
    if (chosen == selectedCode()) return;
    selectedCode() = chosen;
    PurgeLocalizedStringCache();
}

const std::string& GetLocalizationLanguageCode() { return selectedCode(); }

std::string GetLocalizationPictureFolder() {
    return selectedCode() == GameLanguage::ENGLISH ? std::string() : selectedCode() + "/";
}

void PurgeLocalizedStringCache() { table().clear(); }
