// The picture list: every name is unique across the search paths and every size scales
// exactly to each size class.
#include "core/Catalogue.h"
#include "core/Render.h"
#include "core/SizeClass.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using artgen::allPictures;
using artgen::kSizeClasses;

TEST(Catalogue, NamesAreUniqueAcrossModules) {
    // All module folders share one search path list, so a name drawn twice would shadow.
    std::map<std::string, std::string> owner;
    for (const artgen::Picture& picture : allPictures()) {
        const auto [it, inserted] = owner.emplace(picture.name, picture.module);
        EXPECT_TRUE(inserted) << picture.name << " in " << picture.module << " and " << it->second;
    }
}

TEST(Catalogue, EveryModuleIsOneTheGameSearches) {
    for (const artgen::Picture& picture : allPictures()) {
        EXPECT_TRUE(picture.module == "GameResources" || picture.module == "FrameworkResources" ||
                    picture.module == "CardResources" || picture.module == "SpinTheWheelResources" ||
                    picture.module == "ScratchCardResources")
            << picture.module;
        EXPECT_TRUE(picture.name.ends_with(".png")) << picture.name;
    }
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
