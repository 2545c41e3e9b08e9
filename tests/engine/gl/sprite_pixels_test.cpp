// Sprites on real GL: anchor, rotation, flips, tint, opacity, repeat and a
// per-sprite shader, checked by probing pixels of the drawn frame.
#include "OffscreenFixture.h"

#include "engine/render/ShaderProgram.h"
#include "engine/render/ShaderSources.h"
#include "engine/scene/Sprite.h"

#include <functional>

namespace {

using engine::Color4B;
using engine::Sprite;
using engine::Vec2;

// A frame pixel, counted from the bottom left, and the colour it should have within 3 per channel.
struct Probe {
    int x, y;
    Color4B expected;
};

// The make function runs inside the test loop, after the Stage has been restarted, so no texture
// or sprite is created while the table is being built.
struct SpriteCase {
    const char* name;
    std::function<Sprite*()> make;
    std::vector<Probe> probes;
};

// Returns the sprite it was given so that a case can create and place it in one expression. The
// sprite must not be null.
Sprite* placed(Sprite* sprite, float x, float y) {
    sprite->setPosition(x, y);
    return sprite;
}

class SpritePixels : public OffscreenFixture {
protected:
    // Both halves are white, so the split does not show, and any other colour in the frame comes
    // from the tint, opacity or shader under test.
    Sprite* white(int w, int h) { return Sprite::createWithTexture(twoColours(w, h, kWhite, kWhite, true)); }
};

TEST_F(SpritePixels, DrawsWhereTransformTintAndFlipsSay) {
    // A 16 x 16 sprite centred on (32, 32) covers 24 to 40 on both axes: the probes at 25 and 38
    // fall just inside, those at 22 and 42 just outside.
    const std::vector<SpriteCase> cases = {
        {"anchor centred by default",
         [&] { return placed(white(16, 16), 32, 32); },
         {{32, 32, kWhite}, {25, 25, kWhite}, {38, 38, kWhite}, {22, 32, kBlack}, {42, 32, kBlack}}},
        {"anchor at the corner",
         [&] {
             // With its corner at (32, 32) the sprite covers 32 to 48, so (28, 28), which the
             // default anchor would paint white, stays black.
             Sprite* s = placed(white(16, 16), 32, 32);
             s->setAnchorPoint(Vec2(0, 0));
             return s;
         },
         {{40, 40, kWhite}, {28, 28, kBlack}}},
        {"rotated a quarter turn stands upright",
         [&] {
             // The 40 x 4 bar turns about its centre and covers x 30 to 34 and y 12 to 52. The
             // black probes at x 16 and 48 lie where the unturned bar would be.
             Sprite* s = placed(white(40, 4), 32, 32);
             s->setRotation(90);
             return s;
         },
         {{32, 48, kWhite}, {32, 16, kWhite}, {48, 32, kBlack}, {16, 32, kBlack}}},
        {"unflipped: red left, green right",
         [&] { return placed(Sprite::createWithTexture(twoColours(16, 16, kRed, kGreen, true)), 32, 32); },
         {{28, 32, kRed}, {36, 32, kGreen}}},
        {"flipped in x: green left, red right",
         [&] {
             // The colours meet at x = 32, so the probes at 28 and 36 sit mid-half, away from the
             // filtered edge.
             Sprite* s = placed(Sprite::createWithTexture(twoColours(16, 16, kRed, kGreen, true)), 32, 32);
             s->setFlippedX(true);
             return s;
         },
         {{28, 32, kGreen}, {36, 32, kRed}}},
        {"unflipped: red on top",
         [&] { return placed(Sprite::createWithTexture(twoColours(16, 16, kRed, kBlue, false)), 32, 32); },
         {{32, 36, kRed}, {32, 28, kBlue}}},
        {"flipped in y: blue on top",
         [&] {
             // twoColours puts its first colour in the upper rows, and frame y counts upwards, so
             // y = 36 is the top half.
             Sprite* s = placed(Sprite::createWithTexture(twoColours(16, 16, kRed, kBlue, false)), 32, 32);
             s->setFlippedY(true);
             return s;
         },
         {{32, 36, kBlue}, {32, 28, kRed}}},
        {"tint multiplies the texture",
         [&] {
             Sprite* s = placed(white(16, 16), 32, 32);
             s->setColor(engine::Color3B(0, 255, 0));
             return s;
         },
         {{32, 32, kGreen}}},
        {"opacity blends over the background",
         [&] {
             Sprite* s = placed(white(16, 16), 32, 32);
             // White at 128/255 over black gives 128 in each channel; readPixel always reports
             // alpha as 255.
             s->setOpacity(128);
             return s;
         },
         {{32, 32, Color4B(128, 128, 128, 255)}}},
        {"a rectangle twice the texture repeats it",
         [&] {
             // The rectangle is 32 wide on a 16-wide texture. Placed with its corner at x = 16, it
             // shows red 16 to 24, green 24 to 32, then red 32 to 40 and green 40 to 48, with one
             // probe in the middle of each band.
             Sprite* s = Sprite::createWithTexture(twoColours(16, 16, kRed, kGreen, true), engine::Rect(0, 0, 32, 16));
             s->setAnchorPoint(Vec2(0, 0));
             return placed(s, 16, 16);
         },
         {{20, 24, kRed}, {28, 24, kGreen}, {36, 24, kRed}, {44, 24, kGreen}}},
    };
    for (const SpriteCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each case on an empty scene; otherwise sprites of earlier cases would still be
        // drawn and could cover the black probes.
        useDesignSize(kSize);
        Sprite* sprite = c.make();
        ASSERT_NE(sprite, nullptr);
        scene_->addChild(sprite);
        drawFrame();
        // EXPECT_PRED3 prints its arguments when it fails, so a wrong pixel shows up as both
        // colours through the fixture's stream operator.
        for (const Probe& probe : c.probes)
            EXPECT_PRED3(near, pixel(probe.x, probe.y), probe.expected, 3) << " at " << probe.x << "," << probe.y;
    }
}

TEST_F(SpritePixels, CustomFragmentShaderUsesThePreludeNames) {
    // The source declares the varyings and the sampler itself, and they must match the names the
    // vertex shader and the engine supply. White texture times white vertex colour is (1, 1, 1,
    // 1), which this shader turns into pure red.
    const char* redOnly = R"(
        varying vec4 v_fragmentColor;
        varying vec2 v_texCoord;
        uniform sampler2D u_texture;
        void main() {
            vec4 c = v_fragmentColor * texture2D(u_texture, v_texCoord);
            gl_FragColor = vec4(c.r, 0.0, 0.0, c.a);
        })";
    engine::ShaderProgram* program =
        engine::ShaderProgram::create(engine::shaders::kPositionTextureColorNoMvpVertex, redOnly);
    ASSERT_NE(program, nullptr);
    Sprite* sprite = placed(white(16, 16), 32, 32);
    sprite->setShaderProgram(program);
    scene_->addChild(sprite);
    drawFrame();
    EXPECT_PRED3(near, pixel(32, 32), kRed, 3);
}

TEST_F(SpritePixels, BrokenShaderIsRefusedWithTheDriverLog) {
    // Capture has to start before the program is created and end before the expectations, so that
    // the log holds just what the compile wrote.
    testing::internal::CaptureStderr();
    // The undeclared name makes the source well-formed text that still cannot compile, and gives
    // the driver's message a word to look for.
    engine::ShaderProgram* program = engine::ShaderProgram::create(engine::shaders::kPositionTextureColorVertex,
                                                                   "void main() { gl_FragColor = nope; }");
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(program, nullptr);
    // The first text is the engine's own message; the second shows that the driver's explanation
    // was passed on with it.
    EXPECT_NE(log.find("fragment shader does not compile"), std::string::npos) << log;
    EXPECT_NE(log.find("nope"), std::string::npos) << log;
}

}  // namespace
