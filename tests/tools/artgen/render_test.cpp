// Rendering and writing: the same bytes on every run, the right pixel sizes, failures
// reported, and no picture that silently comes out empty.
#include "core/AtlasPages.h"
#include "core/Catalogue.h"
#include "core/ContactSheet.h"
#include "core/Render.h"
#include "core/SizeClass.h"
#include "support/ReadFile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>

namespace {

namespace fs = std::filesystem;
using artgen::allPictures;
using artgen::kSizeClasses;

// PNG stores its numbers with the most significant byte first, so the bytes 00 00 01 2C read as
// 300. The cast to unsigned char is needed where plain char is signed: a byte such as 0x90 would
// otherwise sign-extend and set every bit above it. Nothing here checks the length, so the caller
// must have at least four bytes from the given offset on.
std::uint32_t bigEndian(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// Two full runs into separate folders, shared by the checks on what they wrote.
class WrittenAssets : public ::testing::Test {
protected:
    // GoogleTest calls this once before the suite's first test, so the tests read one pair of runs
    // instead of each writing its own. The two results are only stored here; the tests assert them
    // before they look at the files.
    static void SetUpTestSuite() {
        base_ = fs::temp_directory_path() / ("artgen-render-" + std::to_string(::getpid()));
        // A leftover folder from an earlier process with the same id would add stale files to the
        // exact count below.
        fs::remove_all(base_);
        // Different thread counts: the bytes must not depend on how the work was shared.
        firstOk_ = artgen::writePictures(base_ / "first", 4);
        secondOk_ = artgen::writePictures(base_ / "second", 2);
    }
    static void TearDownTestSuite() { fs::remove_all(base_); }

    // Static because GoogleTest builds a new fixture object for each test, while these values must
    // last from the suite's set-up to its tear-down.
    static fs::path base_;
    static bool firstOk_, secondOk_;
};
fs::path WrittenAssets::base_;
bool WrittenAssets::firstOk_ = false;
bool WrittenAssets::secondOk_ = false;

TEST_F(WrittenAssets, TwoRunsWriteTheSamePngsAtTheClassSizes) {
    ASSERT_TRUE(firstOk_);
    ASSERT_TRUE(secondOk_);
    // Pictures are only counted in this walk and compared by their expected paths further down.
    // Atlas files have no list to look them up in, so they are compared as they are found.
    std::size_t files = 0, atlasFiles = 0;
    for (const auto& entry : fs::recursive_directory_iterator(base_ / "first")) {
        if (!entry.is_regular_file()) continue;
        if (!entry.path().filename().string().starts_with("atlas")) {
            ++files;
            continue;
        }
        ++atlasFiles;
        const fs::path relative = fs::relative(entry.path(), base_ / "first");
        EXPECT_EQ(readFile(entry.path()), readFile(base_ / "second" / relative)) << relative;
    }
    // The exact total catches a stray file, and also two pictures written to the same path, which
    // would leave one file too few.
    EXPECT_EQ(files, allPictures().size() * kSizeClasses.size());
    EXPECT_GT(atlasFiles, 0u);
    for (const artgen::Picture& picture : allPictures())
        for (const artgen::SizeClass& size : kSizeClasses) {
            const fs::path relative = fs::path(picture.module) / size.folder / picture.name;
            const std::string bytes = readFile(base_ / "first" / relative);
            // A PNG opens with an 8-byte signature whose bytes 1 to 3 spell PNG, then 8 bytes of
            // chunk length and type. Width follows at byte 16 and height at byte 20, so 24 bytes
            // must exist before any of these are read.
            ASSERT_GE(bytes.size(), 24u) << relative;
            EXPECT_EQ(bytes, readFile(base_ / "second" / relative)) << relative;
            EXPECT_EQ(std::string(bytes.begin() + 1, bytes.begin() + 4), "PNG") << relative;
            EXPECT_EQ(bigEndian(bytes, 16), static_cast<std::uint32_t>(artgen::scaledLength(picture.width, size)))
                << relative;
            EXPECT_EQ(bigEndian(bytes, 20), static_cast<std::uint32_t>(artgen::scaledLength(picture.height, size)))
                << relative;
        }
}

// Each folder's pages hold every picture that belongs on one, exactly once, each frame the
// picture file's very pixels.
TEST_F(WrittenAssets, AtlasFramesAreTheirPictureFiles) {
    ASSERT_TRUE(firstOk_);
    for (const artgen::SizeClass& size : kSizeClasses) {
        // Both sets use module and name together, because a language variant repeats the English
        // picture's name. Comparing them at the end finds pictures missing from the pages as well
        // as ones that should not be there.
        std::set<std::string> listed, expected;
        for (const artgen::Picture& picture : allPictures())
            if (artgen::belongsOnAtlasPage(picture, size)) expected.insert(picture.module + "/" + picture.name);
        for (const auto& entry : fs::recursive_directory_iterator(base_ / "first")) {
            if (entry.path().extension() != ".txt" || entry.path().parent_path().filename() != size.folder) continue;
            const fs::path folder = entry.path().parent_path();
            // The path between the run's root and the size folder is the module, language folder
            // included, so it matches the spelling in picture.module.
            const std::string module = fs::relative(folder.parent_path(), base_ / "first").string();
            fs::path pagePath = entry.path();
            // The page image lies beside its text file under the same stem. The call changes
            // pagePath itself, so the failure message names the PNG.
            artgen::Surface page(cairo_image_surface_create_from_png(pagePath.replace_extension(".png").c_str()));
            ASSERT_EQ(cairo_surface_status(page.get()), CAIRO_STATUS_SUCCESS) << pagePath;
            std::istringstream lines(readFile(entry.path()));
            std::string name;
            int x = 0, y = 0, w = 0, h = 0;
            // Each record is a name, a position and a size, separated by white space. A record
            // that does not parse ends the loop, and the pictures after it then show up as missing
            // when the sets are compared.
            while (lines >> name >> x >> y >> w >> h) {
                EXPECT_TRUE(listed.insert(module + "/" + name).second) << name << " on two pages";
                artgen::Surface file(cairo_image_surface_create_from_png((folder / name).c_str()));
                ASSERT_EQ(cairo_image_surface_get_width(file.get()), w) << name;
                ASSERT_EQ(cairo_image_surface_get_height(file.get()), h) << name;
                int differing = 0;
                // Counts differing rows, not pixels. Each surface has its own stride and a pixel
                // takes 4 bytes, so for a frame at x 10, y 20, row 3 starts at 23 page strides
                // plus 40 bytes.
                for (int row = 0; row < h; ++row)
                    differing += std::memcmp(cairo_image_surface_get_data(file.get()) +
                                                 row * cairo_image_surface_get_stride(file.get()),
                                             cairo_image_surface_get_data(page.get()) +
                                                 (y + row) * cairo_image_surface_get_stride(page.get()) + 4 * x,
                                             4 * static_cast<std::size_t>(w)) != 0;
                EXPECT_EQ(differing, 0) << name << " at " << size.folder;
            }
        }
        EXPECT_EQ(listed, expected) << size.folder;
    }
}

TEST(WritePictures, ReportsFailureWhenTheRootIsAFile) {
    const TempDir folder;
    // A plain file in place of the root stops folders being created below it even for a privileged
    // user, whom read-only permissions might not stop.
    const fs::path blocker = folder.write("blocker", "not a folder");
    EXPECT_FALSE(artgen::writePictures(blocker));
}

TEST(ContactSheet, WritesTheMatchingPicturesAndReportsAnUnwritablePath) {
    const TempDir folder;
    const fs::path sheet = folder.path() + "sheet.png";
    ASSERT_TRUE(artgen::writeContactSheet(sheet, kSizeClasses[1], "back00"));
    const std::string bytes = readFile(sheet);
    ASSERT_GE(bytes.size(), 24u);
    EXPECT_EQ(std::string(bytes.begin() + 1, bytes.begin() + 4), "PNG");
    // Two matches (both card sets) at Medium: one row as tall as a card plus its caption.
    EXPECT_GT(bigEndian(bytes, 20), static_cast<std::uint32_t>(artgen::scaledLength(168, kSizeClasses[1])));
    artgen::Surface decoded(cairo_image_surface_create_from_png(sheet.c_str()));
    ASSERT_EQ(cairo_surface_status(decoded.get()), CAIRO_STATUS_SUCCESS);
    // Looks at the top-left pixel; alpha is the high byte of the 32-bit value on either byte
    // order.
    EXPECT_EQ(*reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(decoded.get())) >> 24, 255u)
        << "the sheet is opaque";
    // The sheet is a file now, so nothing can be written below it.
    EXPECT_FALSE(artgen::writeContactSheet(sheet / "below-a-file.png", kSizeClasses[1], "back00"));
}

TEST(ContactSheet, MatchesIgnoreCaseAndNoMatchWritesNothing) {
    const TempDir folder;
    const struct {
        const char* match;
        bool written;
    } cases[] = {{"BACK00", true}, {"Back00", true}, {"no such picture", false}};
    for (const auto& c : cases) {
        const fs::path sheet = folder.path() + "sheet.png";
        // The cases share one path, so without this the sheet from "Back00" would still exist when
        // the unmatched case expects no file.
        fs::remove(sheet);
        ::testing::internal::CaptureStderr();
        // A non-fatal check, so the stderr capture is still ended below when it fails.
        EXPECT_EQ(artgen::writeContactSheet(sheet, kSizeClasses[1], c.match), c.written) << c.match;
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(fs::exists(sheet), c.written) << c.match;
        EXPECT_EQ(said, c.written ? "" : std::string("artgen: no picture matches \"") + c.match + "\"\n");
        if (c.written) {
            EXPECT_GT(bigEndian(readFile(sheet), 20), 1u) << c.match;
        }
    }
}

// Returns the first match in list order, which matters for names that also have a language
// variant. The reference points into the list from allPictures(), so that list must outlive its
// use.
const artgen::Picture& pictureNamed(const std::string& name) {
    for (const artgen::Picture& picture : allPictures())
        if (picture.name == name) return picture;
    throw std::runtime_error("no picture " + name);
}

TEST(WritePng, DecodesBackToTheRenderedPixels) {
    // Opaque, translucent and fully transparent pixels, and a sub-folder name.
    const TempDir folder;
    const fs::path dir = folder.path();
    for (const char* name : {"background.png", "cardShadow.png", "mainGame_betZoneMiddleSelected.png",
                             "altCards/heartQ.png", "blank.png"}) {
        SCOPED_TRACE(name);
        artgen::Surface rendered = artgen::renderPicture(pictureNamed(name), kSizeClasses[1]);
        // The folder starts without altCards, so this passes for altCards/heartQ.png only if
        // writePng creates the missing parent.
        ASSERT_TRUE(artgen::writePng(rendered.get(), dir / name));
        artgen::Surface decoded(cairo_image_surface_create_from_png((dir / name).c_str()));
        ASSERT_EQ(cairo_surface_status(decoded.get()), CAIRO_STATUS_SUCCESS);
        const int w = cairo_image_surface_get_width(rendered.get()), h = cairo_image_surface_get_height(rendered.get());
        ASSERT_EQ(cairo_image_surface_get_width(decoded.get()), w);
        ASSERT_EQ(cairo_image_surface_get_height(decoded.get()), h);
        // With alpha 100, a stored 33 is 84.15 as straight alpha and is written as 84. Multiplied
        // back that is 32.94, which becomes 33 or 32 depending on rounding.
        int worst = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const auto pixelAt = [x, y](cairo_surface_t* s) {
                    return reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(s) +
                                                                  y * cairo_image_surface_get_stride(s))[x];
                };
                const std::uint32_t a = pixelAt(rendered.get()), b = pixelAt(decoded.get());
                // Channels are compared one by one, as signed numbers so that 3 against 5 gives 2
                // instead of wrapping. The pixels 0x80402010 and 0x80412010 therefore differ by 1.
                for (int shift = 0; shift < 32; shift += 8)
                    worst = std::max(
                        worst, std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)));
            }
        // Straight alpha in the file, premultiplied in memory: at most one step of rounding.
        EXPECT_LE(worst, 1);
    }
}

struct Coverage {
    std::size_t visible = 0;  // pixels with any alpha
    std::size_t opaque = 0;   // pixels with full alpha
    std::size_t total = 0;
};

Coverage coverageOf(cairo_surface_t* surface) {
    Coverage coverage;
    const int w = cairo_image_surface_get_width(surface);
    const int h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The stride is in bytes and may include padding, so the row offset is added before
            // the cast and x then counts whole pixels.
            const std::uint32_t pixel = reinterpret_cast<const std::uint32_t*>(data + y * stride)[x];
            const unsigned alpha = pixel >> 24;
            coverage.visible += alpha > 0;
            coverage.opaque += alpha == 255;
            ++coverage.total;
        }
    return coverage;
}

TEST(RenderPicture, OnlyTouchAreasAreEmptyAndFullScreenArtIsOpaque) {
    const std::set<std::string> transparent{"blank.png", "blank3.png"};
    const std::set<std::string> opaque{"background.png", "DMCsplash.png", "luckyScratch_scratchZone.png",
                                       "luckyScratch_underScratch.png"};
    const artgen::SizeClass& small = kSizeClasses[0];
    for (const artgen::Picture& picture : allPictures()) {
        artgen::Surface surface = artgen::renderPicture(picture, small);
        const Coverage coverage = coverageOf(surface.get());
        // The limit for drawn pictures is an integer division: 5000 pixels need more than 50
        // visible ones, and a picture under 100 pixels still needs one.
        if (transparent.contains(picture.name)) {
            EXPECT_EQ(coverage.visible, 0u) << picture.name;
        } else {
            // A drawing that lost its font or path would leave a nearly empty picture.
            EXPECT_GT(coverage.visible, coverage.total / 100) << picture.name;
        }
        // Separate from the branch above, so full-screen art has to pass both checks.
        if (opaque.contains(picture.name)) {
            EXPECT_EQ(coverage.opaque, coverage.total) << picture.name;
        }
    }
}

}  // namespace
