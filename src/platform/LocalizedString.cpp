// The localisation table: parsed once from "languages/Localized_en" on the
// first look-up, kept until purged. The line rules are those the packaged
// file has always been written for, quirks included.
#include "platform/LocalizedString.h"

#include "engine/files/FileUtils.h"

namespace {

constexpr const char* LOCALIZATION_FILE = "languages/Localized_en";

std::map<std::string, std::string>& table() {
    static std::map<std::string, std::string> texts;
    return texts;
}

engine::LanguageType& selectedLanguage() {
    static engine::LanguageType language = engine::LanguageType::English;
    return language;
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
    if (line.find("/*") != std::string::npos || line.find("//") != std::string::npos) return;
    const size_t equals = line.find('=');
    if (equals == std::string::npos) return;
    // The character before "=" is dropped: the format puts a blank or the
    // key's closing quotation mark there.
    const std::string rawKey = equals == 0 ? line : line.substr(0, equals - 1);
    const std::string key = trimAll(trimAll(rawKey, " \t"), "\"");
    std::string text = trimAll(line.substr(equals + 1), " \t");
    text = trimTrailing(trimTrailing(trimLeading(text, '"'), ';'), '"');
    texts.emplace(key, expandLineFeeds(text));
}

// A file not found reads as empty, which adds nothing.
void loadTable() {
    Localization::parseInto(engine::FileUtils::getInstance().getStringFromFile(LOCALIZATION_FILE), table());
}

}  // namespace

void Localization::parseInto(const std::string& content, std::map<std::string, std::string>& texts) {
    // The last byte is the file's closing line feed; an empty file has none.
    if (content.empty()) return;
    const std::string body = content.substr(0, content.size() - 1);
    size_t start = 0;
    while (start <= body.size()) {
        size_t end = body.find('\n', start);
        if (end == std::string::npos) end = body.size();
        parseLine(body.substr(start, end - start), texts);
        start = end + 1;
    }
}

const char* LocalizedString(const char* key, const char* /*comment*/) {
    if (table().empty()) loadTable();
    if (key == nullptr) return nullptr;
    const auto found = table().find(key);
    if (found == table().end() || found->second.empty()) return key;
    return found->second.c_str();
}

const char* LocalizedString(const char* key) { return LocalizedString(key, key); }

void SetLocalizationLanguage(engine::LanguageType language) { selectedLanguage() = language; }

engine::LanguageType GetLocalizationLanguage() { return selectedLanguage(); }

void PurgeLocalizedStringCache() { table().clear(); }
