// Image files to pixels: PNG through libpng and other formats through SDL2_image give the same
// straight-alpha RGBA rows, top first; a damaged file fails with its name in the reason.
#include "engine/render/ImageDecoder.h"
#include "engine/render/PngFile.h"
#include "support/ReadFile.h"
#include "support/TempDir.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

namespace {

// Writes one picture in two formats, so the PNG and BMP decoding paths are held to the same source
// bytes rather than to each other.
TEST(ImageDecoder, PngAndBmpOfOnePictureDecodeAlikeAndDamagedFilesFail) {
    TempDir folder;
    const int width = 5, height = 3;
    std::vector<std::uint8_t> pixels;
    // Red follows the column, green the row and blue their sum, so swapped channels or flipped
    // rows would show: the last pixel, x = 4 and y = 2, is 160, 180, 6, 255.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels.insert(pixels.end(), {std::uint8_t(40 * x), std::uint8_t(90 * y), std::uint8_t(x + y), 255});
    const std::string png = folder.path() + "picture.png";
    ASSERT_TRUE(engine::writePng(png, pixels.data(), width, height, engine::RowOrder::TopFirst));
    const std::string bmp = folder.path() + "picture.bmp";
    // The surface borrows the pixel buffer instead of copying it, so the vector must stay alive
    // and unresized until SDL_FreeSurface. Its pitch is 5 * 4 = 20 bytes, with no padding between
    // rows.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    ASSERT_EQ(SDL_SaveBMP(surface, bmp.c_str()), 0);
    SDL_FreeSurface(surface);

    for (const std::string& path : {png, bmp}) {
        SCOPED_TRACE(path);
        const engine::DecodedImage image = engine::decodeImageFile(path);
        ASSERT_TRUE(image.ok()) << image.error;
        EXPECT_EQ(image.width, width);
        EXPECT_EQ(image.height, height);
        EXPECT_EQ(image.pixels, pixels);
    }

    const std::string whole = readFile(png);
    const std::string truncated = folder.write("truncated.png", whole.substr(0, whole.size() / 2));
    // A failed decode must quote the path it was given.
    for (const std::string& path : {truncated, folder.path() + "missing.png", std::string()}) {
        SCOPED_TRACE(path);
        const engine::DecodedImage image = engine::decodeImageFile(path);
        EXPECT_FALSE(image.ok());
        EXPECT_NE(image.error.find("'" + path + "'"), std::string::npos) << image.error;
    }
}

}  // namespace
