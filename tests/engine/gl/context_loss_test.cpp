// A lost GL context on the offscreen host, the way SDL reports one on a phone:
// the old context is gone, a new one is current and SDL_RENDER_DEVICE_RESET
// arrives. Textures keep no pixels in main memory once uploaded, yet the next
// frame draws exactly what the last one did; what cannot be made again shows
// transparent, never the driver's leftovers.
#include "OffscreenFixture.h"

#include "engine/render/PngFile.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "support/TempDir.h"

#include <SDL.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using engine::Color4B;
using engine::Sprite;
using engine::Texture2D;

const char* const kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

std::vector<std::uint8_t> frameRgba() {
    std::vector<std::uint8_t> rgba(OffscreenFixture::kSize * OffscreenFixture::kSize * 4);
    engine::gl::ReadPixels(0, 0, OffscreenFixture::kSize, OffscreenFixture::kSize, GL_RGBA, GL_UNSIGNED_BYTE,
                           rgba.data());
    return rgba;
}

// Pixels of a 16 x 16 picture split into two colours side by side.
std::vector<std::uint8_t> halves(Color4B left, Color4B right) {
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const Color4B& c = x < 8 ? left : right;
            rgba.insert(rgba.end(), {c.r, c.g, c.b, c.a});
        }
    return rgba;
}

class ContextLoss : public OffscreenFixture {
protected:
    // What SDL does when it finds the context gone: makes a new current one and posts the reset.
    void loseContext() {
        const unsigned generation = engine::gl::contextGeneration();
        SDL_GL_DeleteContext(SDL_GL_GetCurrentContext());
        ASSERT_NE(SDL_GL_CreateContext(host_->window().sdlWindow()), nullptr) << SDL_GetError();
        SDL_Event reset{};
        reset.type = SDL_RENDER_DEVICE_RESET;
        SDL_PushEvent(&reset);
        host_->pollEvents();
        ASSERT_TRUE(engine::gl::isAvailable());
        ASSERT_GT(engine::gl::contextGeneration(), generation);
    }

    Sprite* place(Texture2D* texture, float x, float y) {
        Sprite* sprite = Sprite::createWithTexture(texture);
        sprite->setAnchorPoint(engine::Vec2(0, 0));
        sprite->setPosition(x, y);
        scene_->addChild(sprite);
        return sprite;
    }

    std::string writePicture(const std::string& name, Color4B left, Color4B right) {
        const std::string path = folder_.path() + name;
        EXPECT_TRUE(engine::writePng(path, halves(left, right).data(), 16, 16, engine::RowOrder::TopFirst));
        return path;
    }

    TempDir folder_;
};

TEST_F(ContextLoss, TexturesHoldNoCopyYetDrawTheSamePixelsInTheNewContext) {
    Texture2D* picture = Texture2D::createWithImageFile(writePicture("picture.png", kRed, kBlue));
    ASSERT_NE(picture, nullptr);
    int sourceCalls = 0;
    Texture2D* generated = Texture2D::createWithSource(16, 16, [&sourceCalls](std::vector<std::uint8_t>& rgba) {
        ++sourceCalls;
        rgba = halves(kGreen, kWhite);
        return true;
    });
    Texture2D* kept = twoColours(16, 16, kBlue, kBlue, true);
    // An edit after the upload must survive too.
    const std::vector<std::uint8_t> patch(8 * 16 * 4, 255);
    place(picture, 0, 48);
    place(generated, 16, 48);
    place(kept, 32, 48);
    engine::Label* label = engine::Label::create("Ag", kFont, 20);
    ASSERT_NE(label, nullptr);
    label->setPosition(32, 20);
    scene_->addChild(label);
    drawFrame();
    ASSERT_TRUE(kept->updatePixels(8, 0, 8, 16, patch.data()));
    drawFrame();

    EXPECT_EQ(picture->cpuBytes(), 0u);
    EXPECT_EQ(generated->cpuBytes(), 0u);
    EXPECT_EQ(kept->cpuBytes(), 16u * 16u * 4u) << "nothing else could make its pixels again";
    EXPECT_EQ(sourceCalls, 1);
    struct Probe {
        int x, y;
        Color4B expected;
    };
    const Probe probes[] = {{4, 56, kRed},    {12, 56, kBlue}, {20, 56, kGreen},
                            {28, 56, kWhite}, {36, 56, kBlue}, {44, 56, kWhite}};
    for (const Probe& probe : probes)
        EXPECT_TRUE(near(pixel(probe.x, probe.y), probe.expected)) << probe.x << "," << probe.y;
    const std::vector<std::uint8_t> before = frameRgba();
    int lit = 0;
    for (int y = 8; y < 32; ++y)
        for (int x = 16; x < 48; ++x)
            lit += pixel(x, y).r > 128;
    EXPECT_GT(lit, 20) << "the label draws";

    loseContext();
    drawFrame();
    EXPECT_EQ(frameRgba(), before);
    EXPECT_EQ(sourceCalls, 2);
    EXPECT_EQ(picture->cpuBytes(), 0u);
    EXPECT_EQ(generated->cpuBytes(), 0u);
}

TEST_F(ContextLoss, WhatCannotBeMadeAgainShowsTransparent) {
    // A render target's drawing and a picture whose file went are lost with the context.
    const std::string path = writePicture("going.png", kRed, kRed);
    Texture2D* picture = Texture2D::createWithImageFile(path);
    ASSERT_NE(picture, nullptr);
    place(picture, 0, 0);
    engine::RenderTexture* target = engine::RenderTexture::create(16, 16);
    ASSERT_NE(target, nullptr);
    target->setAnchorPoint(engine::Vec2(0, 0));
    target->setPosition(32, 0);
    scene_->addChild(target);
    drawFrame();
    ASSERT_TRUE(target->render(engine::ColorLayer::create(Color4B(0, 255, 0, 255), 16, 16)));
    drawFrame();
    EXPECT_TRUE(near(pixel(8, 8), kRed));
    EXPECT_TRUE(near(pixel(40, 8), kGreen));

    ASSERT_EQ(std::remove(path.c_str()), 0);
    loseContext();
    drawFrame();
    EXPECT_TRUE(near(pixel(8, 8), kBlack));
    EXPECT_TRUE(near(pixel(40, 8), kBlack));
}

}  // namespace
