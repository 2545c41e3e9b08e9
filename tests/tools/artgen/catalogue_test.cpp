// The picture list: every name is unique across the search paths and every size scales
// exactly to each size class.
#include "core/Catalogue.h"
#include "core/Lettering.h"
#include "core/Render.h"
#include "core/SizeClass.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace {

using artgen::allPictures;
using artgen::kSizeClasses;

// The language folder in front of a picture's module ("" for English) and the module itself.
std::pair<std::string, std::string> languageAndModule(const std::string& module) {
    for (const artgen::Language language : artgen::kLanguages) {
        const std::string folder = artgen::languageFolder(language);
        if (!folder.empty() && module.starts_with(folder)) return {folder, module.substr(folder.size())};
    }
    return {"", module};
}

TEST(Catalogue, NamesAreUniqueAcrossModules) {
    // All module folders of a language share one search path list, so a name drawn twice would shadow.
    std::map<std::pair<std::string, std::string>, std::string> owner;
    for (const artgen::Picture& picture : allPictures()) {
        const auto [language, module] = languageAndModule(picture.module);
        const auto [it, inserted] = owner.emplace(std::pair{language, picture.name}, module);
        EXPECT_TRUE(inserted) << picture.name << " in " << picture.module << " and " << it->second;
    }
    // A language's picture stands in for the English one of the same name and module.
    for (const auto& [key, module] : owner) {
        if (!key.first.empty()) {
            EXPECT_EQ(owner[std::pair(std::string(), key.second)], module) << key.second;
        }
    }
}

TEST(Catalogue, EveryModuleIsOneTheGameSearches) {
    for (const artgen::Picture& picture : allPictures()) {
        const std::string module = languageAndModule(picture.module).second;
        EXPECT_TRUE(module == "GameResources" || module == "FrameworkResources" || module == "CardResources" ||
                    module == "SpinTheWheelResources" || module == "ScratchCardResources")
            << picture.module;
        EXPECT_TRUE(picture.name.ends_with(".png")) << picture.name;
    }
}

TEST(Catalogue, PicturesWithWordsHaveAChineseVariant) {
    std::set<std::string> chinese;
    for (const artgen::Picture& picture : allPictures())
        if (picture.module.starts_with("zh-Hans/")) chinese.insert(picture.name);
    for (const char* name : {"mainGame_tableNotePlayer.png", "mainGame_winnerTag.png", "main_tableTokyoGrift.png",
                             "gameLogo.png", "wheel_middleZone.png", "luckyScratch_logo.png", "textBigWin.png"})
        EXPECT_EQ(chinese.count(name), 1u) << name;
    EXPECT_EQ(chinese.count("heart2.png"), 0u) << "pictures without words are shared";
}

TEST(Catalogue, WidthToHeightRatioIsTheSameAtEverySizeClass) {
    for (const artgen::Picture& picture : allPictures()) {
        SCOPED_TRACE(picture.name);
        for (const artgen::SizeClass& size : kSizeClasses) {
            const int w = artgen::scaledLength(picture.width, size);
            const int h = artgen::scaledLength(picture.height, size);
            // Exact scaling: w / h equals the master's ratio with no rounding.
            EXPECT_EQ(static_cast<long long>(w) * picture.height, static_cast<long long>(h) * picture.width)
                << size.folder;
            EXPECT_EQ(w * 768, picture.width * size.designHeight) << size.folder;
        }
    }
}

}  // namespace
