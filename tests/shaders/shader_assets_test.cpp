#include "engine/base/AutoreleasePool.h"
#include "engine/files/FileUtils.h"
#include "engine/host/GLWindow.h"
#include "engine/render/GLFunctions.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/ShaderSources.h"
#include "engine/render/Texture2D.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// Side of the window, the frame and the texture alike, so one texel covers one pixel and texture
// insets can be read as pixel distances.
constexpr int kSide = 64;

struct Rgba {
    int r, g, b, a;
};

std::string shaderSource(const std::string& name) {
    engine::FileUtils& files = engine::FileUtils::getInstance();
    return files.getStringFromFile(files.fullPathForFilename("shaders/" + name));
}

// A square texture, opaque white inside [inset, side - inset) and transparent outside.
engine::Texture2D* squareTexture(int inset) {
    // Starts as all zeros, which is transparent; the loops fill only the inner square. An inset of
    // 0 makes the texture fully opaque, and one of kSide / 2 leaves it fully transparent.
    std::vector<std::uint8_t> pixels(kSide * kSide * 4, 0);
    for (int y = inset; y < kSide - inset; ++y) {
        for (int x = inset; x < kSide - inset; ++x) {
            std::fill_n(&pixels[(y * kSide + x) * 4], 4, 255);
        }
    }
    return engine::Texture2D::createWithPixels(pixels.data(), kSide, kSide);
}

class ShaderAssetsTest : public ::testing::Test {
protected:
    // Opens the window once for the suite and keeps the result, so that SetUp can fail a test with
    // a message before any GL call is made.
    static void SetUpTestSuite() { opened_ = window_.open("shaders", kSide, kSide, true); }
    static void TearDownTestSuite() { window_.close(); }

    void SetUp() override { ASSERT_TRUE(opened_) << "no offscreen GL context"; }
    // Programs and textures are autoreleased; free them while their context is current.
    void TearDown() override { engine::AutoreleasePool::getInstance().drain(); }

    // Draws the texture over the whole frame, on white, through the program; reads the frame back.
    std::vector<std::uint8_t> draw(engine::ShaderProgram* program, engine::Texture2D* texture, engine::Color4B colour) {
        engine::GLRenderer renderer;
        engine::FrameInfo frame;
        frame.winSize = engine::Size(kSide, kSide);
        frame.framePixels = engine::Size(kSide, kSide);
        // The white background makes coverage readable: a black shadow shows up as darkening, and
        // a transparent texel leaves 255.
        frame.clearColor = engine::Color4F(1, 1, 1, 1);
        renderer.beginFrame(frame);
        // Corners bottom-left, bottom-right, top-left, top-right; texture rows run top first.
        const engine::Vertex quad[4] = {
            {0, 0, colour, 0, 1}, {kSide, 0, colour, 1, 1}, {0, kSide, colour, 0, 0}, {kSide, kSide, colour, 1, 0}};
        renderer.drawQuad(texture, program, engine::BlendFunc::ALPHA, quad);
        renderer.endFrame();
        std::vector<std::uint8_t> pixels(kSide * kSide * 4);
        // Reads after endFrame, when the quad has been drawn. Rows arrive bottom first, which is
        // the order at() relies on.
        engine::gl::ReadPixels(0, 0, kSide, kSide, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        return pixels;
    }

    // x, y in framebuffer pixels from the bottom-left corner.
    static Rgba at(const std::vector<std::uint8_t>& pixels, int x, int y) {
        // Four bytes per pixel, row after row: x = 2, y = 1 starts at (64 + 2) * 4 = 264.
        // Coordinates outside the frame are not checked.
        const std::uint8_t* p = &pixels[(y * kSide + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }

    static engine::GLWindow window_;
    static bool opened_;
};

engine::GLWindow ShaderAssetsTest::window_;
bool ShaderAssetsTest::opened_ = false;

TEST_F(ShaderAssetsTest, ShadowDrawsThePictureAsADarkSoftSilhouette) {
    engine::ShaderProgram* program =
        engine::ShaderProgram::create(engine::shaders::kPositionTextureColorNoMvpVertex, shaderSource("Shadow.fsh"));
    ASSERT_NE(program, nullptr);
    engine::Texture2D* texture = squareTexture(16);
    const auto pixels = draw(program, texture, engine::Color4B(255, 0, 0, 255));

    const Rgba inside = at(pixels, 32, 32);
    EXPECT_EQ(inside.r, inside.g) << "the node's tint is ignored";
    EXPECT_EQ(inside.g, inside.b);
    // A white picture at 0.3 of its brightness, at strength 0.65 over white.
    EXPECT_NEAR(inside.r, 139, 8);
    const Rgba outside = at(pixels, 2, 2);
    EXPECT_EQ(outside.r, 255);
    // The edge is soft: part way between the two.
    const Rgba edge = at(pixels, 16, 32);
    EXPECT_GT(edge.r, inside.r + 10);
    EXPECT_LT(edge.r, outside.r - 10);

    const auto faded = draw(program, texture, engine::Color4B(255, 255, 255, 0));
    EXPECT_EQ(at(faded, 32, 32).r, 255) << "the node's opacity fades the shadow";

    // An opaque picture, white on its left half and black on its right: its own features still show,
    // both darker than the ground, rather than one flat box.
    std::vector<std::uint8_t> halves(kSide * kSide * 4, 255);
    for (int y = 0; y < kSide; ++y)
        for (int x = kSide / 2; x < kSide; ++x)
            std::fill_n(&halves[(y * kSide + x) * 4], 3, 0);
    const auto picture = draw(program, engine::Texture2D::createWithPixels(halves.data(), kSide, kSide),
                              engine::Color4B(255, 255, 255, 255));
    const Rgba light = at(picture, 16, 32);
    const Rgba dark = at(picture, 48, 32);
    EXPECT_LT(light.r, 200) << "darkened";
    EXPECT_GT(light.r, dark.r + 30) << "the picture's light and dark parts stay apart";
}

TEST_F(ShaderAssetsTest, VerticalGradientDarkensTowardsTheBottom) {
    engine::ShaderProgram* program = engine::ShaderProgram::create(engine::shaders::kPositionTextureColorVertex,
                                                                   shaderSource("GWVerticalGradient.fsh"));
    ASSERT_NE(program, nullptr);
    // A fully opaque texture with a red tint, so red alone carries the gradient while green and
    // blue stay 0. Row 63 is the top, and the bottom comes to 0.55 * 255, about 140.
    const auto pixels = draw(program, squareTexture(0), engine::Color4B(255, 0, 0, 255));
    const Rgba top = at(pixels, 32, kSide - 1);
    const Rgba bottom = at(pixels, 32, 0);
    EXPECT_NEAR(top.r, 255, 6);
    EXPECT_NEAR(bottom.r, 140, 6) << "0.55 of full brightness at the bottom edge";
    EXPECT_EQ(top.g, 0);
    EXPECT_EQ(bottom.b, 0);

    // The texture is empty here. Green tells the cases apart: the red quad would give 0, the white
    // background gives 255.
    const auto clear = draw(program, squareTexture(kSide / 2), engine::Color4B(255, 0, 0, 255));
    EXPECT_EQ(at(clear, 32, 32).g, 255) << "coverage comes from the texture's alpha";
}

}  // namespace
