/*
 * Maps language codes, locale names and engine language values onto one table of shipped
 * languages. Locale text is split into lower-case subtags; the first picks the language, and for
 * Chinese the later ones decide further. Locale and engine lookups fall back to English, while
 * findShipped answers null so its caller can tell an unknown code. Returned pointers are the
 * table's own and need no freeing.
 */
#include "platform/GameLanguage.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace {

struct Shipped {
    const char* code;
    engine::LanguageType language;
};

constexpr Shipped SHIPPED[] = {
    {GameLanguage::ENGLISH, engine::LanguageType::English},
    {GameLanguage::SIMPLIFIED_CHINESE, engine::LanguageType::Chinese},
};

std::string lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

// The subtags of a locale name or tag: "zh_CN.UTF-8@euro" and "zh-Hans-CN" both split at "_" and
// "-"; the codeset and modifier are dropped.
std::vector<std::string> subtags(std::string_view locale) {
    locale = locale.substr(0, locale.find_first_of(".@"));
    std::vector<std::string> parts;
    std::size_t start = 0;
    // With "<=" even empty text yields one empty part, so callers may take front() unchecked.
    while (start <= locale.size()) {
        const std::size_t end = std::min(locale.find_first_of("_-", start), locale.size());
        parts.push_back(lower(locale.substr(start, end - start)));
        start = end + 1;
    }
    return parts;
}

bool isLetters(const std::string& text, std::size_t minimum, std::size_t maximum) {
    return text.size() >= minimum && text.size() <= maximum &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isalpha(c); });
}

// Skips the language itself, then the first decisive subtag wins: "zh-Hans-HK" is Simplified
// because "hans" comes before "hk", "zh_TW" gets English, and plain "zh" is Simplified.
const char* chineseFor(const std::vector<std::string>& parts) {
    for (std::size_t i = 1; i < parts.size(); ++i) {
        const std::string& part = parts[i];
        if (part == "hans") return GameLanguage::SIMPLIFIED_CHINESE;
        if (part == "hant" || part == "tw" || part == "hk" || part == "mo") return GameLanguage::ENGLISH;
    }
    return GameLanguage::SIMPLIFIED_CHINESE;
}

}  // namespace

std::vector<std::string> GameLanguage::shippedCodes() {
    std::vector<std::string> codes;
    for (const Shipped& shipped : SHIPPED)
        codes.emplace_back(shipped.code);
    return codes;
}

const char* GameLanguage::findShipped(std::string_view code) {
    std::string wanted = lower(code);
    // Only the wanted code has underscores replaced, so table codes must be spelled with hyphens
    // to match.
    std::replace(wanted.begin(), wanted.end(), '_', '-');
    for (const Shipped& shipped : SHIPPED)
        if (lower(shipped.code) == wanted) return shipped.code;
    return nullptr;
}

const char* GameLanguage::fromLocale(std::string_view locale) {
    const std::vector<std::string> parts = subtags(locale);
    const std::string& language = parts.front();
    // Rejects names that hold no language, such as "C", "POSIX" or empty text.
    if (!isLetters(language, 2, 3)) return ENGLISH;
    if (language == "zh") return chineseFor(parts);
    for (const Shipped& shipped : SHIPPED)
        if (lower(shipped.code) == language) return shipped.code;
    return ENGLISH;
}

const char* GameLanguage::fromEngineLanguage(engine::LanguageType language) {
    for (const Shipped& shipped : SHIPPED)
        if (shipped.language == language) return shipped.code;
    return ENGLISH;
}
