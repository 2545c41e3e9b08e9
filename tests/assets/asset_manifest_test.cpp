// Every picture, sound, font and text file the game names resolves through the search
// paths the module framework builds, at every screen size class; pictures keep
// one width-to-height ratio across the classes; fonts open in FreeType.
#include "expected_assets.h"

#include "cards/ModuleCards.h"
#include "engine/files/FileUtils.h"
#include "framework/GWModuleFramework.h"
#include "platform/GWScreenSize.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <map>
#include <string>

namespace {

// Modules that name the game's resource folders the way the real game and mini-games do.
class ResourceFolderGame : public GWModuleGame {
public:
    bool init() override { return true; }
    std::string getResourcePath(const std::string& name) const override { return "GameResources/" + name; }
    GWScene* initialGameScene() override { return nullptr; }
    bool showAnteOnMainScreen() const override { return false; }
};

class ResourceFolderMiniGame : public GWModuleMiniGame {
public:
    explicit ResourceFolderMiniGame(std::string prefix) : prefix_(std::move(prefix)) {}
    // Prefix and name are joined as they stand, so the prefix has to bring its own closing slash:
    // "ScratchCardResources/" and "a.png" give "ScratchCardResources/a.png".
    std::string getResourcePath(const std::string& name) const override { return prefix_ + name; }
    GWScene* createScene() override { return nullptr; }

private:
    std::string prefix_;
};

constexpr std::array<int, 4> kSizeClasses = {
    GWHelperFunctions::RESOURCE_SIZE_SMALL, GWHelperFunctions::RESOURCE_SIZE_MEDIUM,
    GWHelperFunctions::RESOURCE_SIZE_LARGE, GWHelperFunctions::RESOURCE_SIZE_XLARGE};

struct PngSize {
    bool ok = false;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

// Width and height from the IHDR chunk, which a PNG must carry first.
PngSize readPngSize(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // 24 bytes reach just far enough: 8 of signature, 4 of chunk length, 4 of chunk type, then
    // width and height of 4 bytes each.
    unsigned char header[24] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    PngSize size;
    // A file shorter than 24 bytes sets the stream's fail state, so it is turned away here
    // together with files of another format, and ok stays false.
    if (!in || !std::equal(signature, signature + 8, header) || std::string(header + 12, header + 16) != "IHDR") {
        return size;
    }
    // PNG stores numbers with the highest byte first. Each byte is widened to unsigned 32 bits
    // before the shift, since a byte of 0x80 or more shifted by 24 would not fit a signed int.
    // Bytes 00 00 01 2C give 256 + 44 = 300.
    const auto be32 = [&](int at) {
        return (std::uint32_t{header[at]} << 24) | (std::uint32_t{header[at + 1]} << 16) |
               (std::uint32_t{header[at + 2]} << 8) | header[at + 3];
    };
    size.width = be32(16);
    size.height = be32(20);
    size.ok = size.width > 0 && size.height > 0;
    return size;
}

class AssetManifestTest : public ::testing::Test {
protected:
    // Runs once before the first test of the suite. The framework is a shared object, so the
    // modules registered here serve all the tests, which then only switch the size class.
    static void SetUpTestSuite() {
        GWModuleFramework* framework = GWModuleFramework::sharedFramework();
        auto* wheel = new ResourceFolderMiniGame("SpinTheWheelResources/");
        wheel->setName("Lucky Wheel");
        auto* scratch = new ResourceFolderMiniGame("ScratchCardResources/");
        scratch->setName("Lucky Scratch");
        framework->addMiniGame(wheel);
        framework->addMiniGame(scratch);
        framework->addModule(ModuleCards::create());
        framework->startGame(createModule<ResourceFolderGame>(), false);
    }

    // The search paths belong to the shared FileUtils and stay in force after a test ends, so a
    // test has to choose its class before it calls resolve().
    static void useSizeClass(int sizeClass) {
        engine::FileUtils::getInstance().setSearchPaths(
            GWModuleFramework::sharedFramework()->resourcePathsFor(sizeClass));
    }

    static std::string resolve(const std::string& name) {
        return engine::FileUtils::getInstance().fullPathForFilename(name);
    }
};

TEST_F(AssetManifestTest, SoundsFontsAndTextFilesResolveAtEverySizeClass) {
    for (int sizeClass : kSizeClasses) {
        useSizeClass(sizeClass);
        // The list holds pointers so that the three vectors are walked in place, without copying
        // them.
        for (const auto* list : {&expected_assets::kSounds, &expected_assets::kFonts, &expected_assets::kTextFiles}) {
            for (const std::string& name : *list) {
                // A failed EXPECT lets the loop go on, so one run names all the files that do not
                // resolve.
                EXPECT_NE(resolve(name), "") << name << " at size class " << sizeClass;
            }
        }
    }
}

TEST_F(AssetManifestTest, FontsOpenInFreeType) {
    useSizeClass(GWHelperFunctions::RESOURCE_SIZE_MEDIUM);
    FT_Library library = nullptr;
    ASSERT_EQ(FT_Init_FreeType(&library), 0);
    for (const std::string& name : expected_assets::kFonts) {
        FT_Face face = nullptr;
        const std::string path = resolve(name);
        // Index 0 picks the first face in the file. ASSERT ends the test on failure, because the
        // glyph lookups below need an open face.
        ASSERT_EQ(FT_New_Face(library, path.c_str(), 0, &face), 0) << name;
        std::string lacking;
        // Covers codes 33 to 126; the space is left out. Ending at 126 also keeps the counter
        // within a signed char, whose largest value is 127.
        for (char c = '!'; c <= '~'; ++c) {  // the game's texts are printable ASCII
            // FreeType returns glyph index 0 for a character that the font's character map lacks.
            if (FT_Get_Char_Index(face, static_cast<FT_ULong>(c)) == 0) {
                lacking += c;
            }
        }
        EXPECT_EQ(lacking, "") << name << " has no glyphs for these characters";
        FT_Done_Face(face);
    }
    FT_Done_FreeType(library);
}

TEST_F(AssetManifestTest, EveryPictureExistsInEachSizeClassWithOneShape) {
    // A copy, because the card names are appended: two art sets of 4 x 13 + 6 pictures add 116
    // names.
    std::vector<std::string> pictures = expected_assets::kPictures;
    for (const std::string& card : expected_assets::cardPictures()) {
        pictures.push_back(card);
    }
    std::map<std::string, std::vector<PngSize>> sizes;
    std::map<std::string, std::string> missing;  // name -> the classes that lack it
    for (int sizeClass : kSizeClasses) {
        useSizeClass(sizeClass);
        // The slashes on both sides make the search match a whole folder name, not a part of a
        // longer one.
        const std::string folder = "/" + GWHelperFunctions::resourceFolderName(sizeClass) + "/";
        for (const std::string& name : pictures) {
            const std::string path = resolve(name);
            if (path.find(folder) == std::string::npos) {  // missing, or only another class's art
                missing[name] += " " + GWHelperFunctions::resourceFolderName(sizeClass);
                // A class without the picture adds no size, so the shape check below compares only
                // the classes that have it.
                continue;
            }
            const PngSize size = readPngSize(path);
            EXPECT_TRUE(size.ok) << path << " is not a PNG";
            sizes[name].push_back(size);
        }
    }
    std::string report;
    for (const auto& [name, classes] : missing) {
        report += "\n  " + name + " (missing at" + classes + ")";
    }
    EXPECT_TRUE(missing.empty()) << missing.size() << " pictures missing:" << report;
    for (const auto& [name, perClass] : sizes) {
        for (const PngSize& size : perClass) {
            // The reference is the first class in kSizeClasses order that has the picture; its
            // comparison with itself passes trivially.
            const PngSize& first = perClass.front();
            // Each class rounds its pixel sizes, so allow one pixel of rounding per side.
            const double ratio = double(size.width) / size.height;
            const double firstRatio = double(first.width) / first.height;
            // One pixel more in width moves the ratio by 1/height, and one in height by about
            // ratio/height, hence (1 + ratio)/height for each picture. With 50x25 as the first,
            // 100x50 is allowed 3/50 + 3/25 = 0.18 and differs by 0; 110x50 is allowed 0.184 but
            // differs by 0.2 and fails.
            const double tolerance = (1.0 + ratio) / size.height + (1.0 + firstRatio) / first.height;
            EXPECT_NEAR(ratio, firstRatio, tolerance)
                << name << " " << size.width << "x" << size.height << " against " << first.width << "x" << first.height;
        }
    }
}

}  // namespace
