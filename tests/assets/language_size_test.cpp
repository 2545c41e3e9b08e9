// What Simplified Chinese adds to the built assets (its texts, its cut-down fonts and its lettered
// pictures) stays within the download budget set for a language.
#include "engine/files/FileUtils.h"
#include "platform/GameLanguage.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t kLanguageBudgetBytes = 2'000'000;

TEST(LanguageSize, SimplifiedChineseAddsUnderTwoMegabytes) {
    const fs::path root = engine::FileUtils::getInstance().getAssetRoot();
    const std::string code = GameLanguage::SIMPLIFIED_CHINESE;
    std::uintmax_t bytes = fs::file_size(root / "languages" / ("Localized_" + code));
    std::uintmax_t fonts = 0, pictures = 0;
    for (const auto& entry : fs::directory_iterator(root / "fonts"))
        if (entry.path().filename().string().starts_with("NotoSansSC-")) fonts += entry.file_size();
    for (const auto& entry : fs::recursive_directory_iterator(root / code))
        if (entry.is_regular_file()) pictures += entry.file_size();
    ASSERT_GT(fonts, 0u) << "the Chinese fonts are in " << root;
    ASSERT_GT(pictures, 0u) << "the lettered pictures are in " << root / code;
    bytes += fonts + pictures;
    EXPECT_LT(bytes, kLanguageBudgetBytes)
        << "texts, " << fonts << " bytes of fonts and " << pictures << " bytes of lettered pictures";
}

}  // namespace
