/*
 * Maps locale names to languages: separator, region and letter case do not matter, as in "ZH_cn",
 * while names without a recognised code, such as "C" or "french", give English.
 */
#include "engine/platform/Language.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(Language, FromLocaleNames) {
    struct Case {
        const char* locale;
        LanguageType language;
    } cases[] = {
        {"de_DE.UTF-8", LanguageType::German}, {"pt-BR", LanguageType::Portuguese}, {"nb_NO", LanguageType::Norwegian},
        {"ZH_cn", LanguageType::Chinese},      {"C", LanguageType::English},        {"", LanguageType::English},
        {"french", LanguageType::English},     {"ja", LanguageType::Japanese},
    };
    for (const Case& c : cases)
        EXPECT_EQ(languageFromLocale(c.locale), c.language) << c.locale;
}

}  // namespace
