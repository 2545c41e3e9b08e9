// The sprite scene drawn with this engine: N sprites under one node, moved
// every frame, through the batching GL renderer; with "labels", twenty labels
// (one font atlas) are drawn over the sprites. See BenchArgs.h for the usage.
#include "BenchArgs.h"
#include "FrameTimer.h"
#include "SpriteField.h"

#include "engine/host/SdlHost.h"
#include "engine/host/Stage.h"
#include "engine/render/GLFunctions.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

#include <SDL.h>

#include <string>
#include <vector>

int main(int argc, char** argv) {
    bench::BenchArgs args;
    if (!args.parse(argc, argv)) return 1;
    engine::HostOptions options;
    options.windowWidth = bench::kFieldWidth;
    options.windowHeight = bench::kFieldHeight;
    options.headless = !args.windowed();
    engine::SdlHost host(options);
    if (!host.open("bench")) return 1;
    // The same unpaced swaps as the programs it is compared with.
    SDL_GL_SetSwapInterval(0);
    // Looked up only after the host has opened, because SDL resolves GL functions for a current
    // context.
    const auto finish = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
    engine::Stage& stage = engine::Stage::getInstance();
    stage.setDesignResolutionSize(bench::kFieldWidth, bench::kFieldHeight, engine::ResolutionPolicy::FixedHeight);

    const auto pixels = bench::makeAtlasPixels();
    engine::RefPtr<engine::Texture2D> atlas =
        engine::Texture2D::createWithPixels(pixels.data(), bench::kSpriteSize * bench::kAtlasTiles, bench::kSpriteSize);
    engine::Scene* scene = engine::Scene::create();
    bench::SpriteField field(args.count, args.tiles);
    std::vector<engine::Sprite*> sprites;
    sprites.reserve(field.sprites().size());
    for (const bench::MovingSprite& s : field.sprites()) {
        // Tiles lie side by side in the atlas: tile 2 starts at x = 2 * 32 = 64.
        const engine::Rect tile(static_cast<float>(s.tile * bench::kSpriteSize), 0, bench::kSpriteSize,
                                bench::kSpriteSize);
        engine::Sprite* sprite = engine::Sprite::createWithTexture(atlas.get(), tile);
        scene->addChild(sprite);
        // Kept in the order of field.sprites(), because the frame loop pairs the two lists by
        // index.
        sprites.push_back(sprite);
    }
    // Without labels the condition fails at once. With them, the heights run from 30 to 30 + 36 *
    // 19 = 714, inside the 768 high field.
    for (int i = 0; args.labels && i < 20; ++i) {
        engine::Label* label = engine::Label::create("Label " + std::to_string(i) + ": PLAYER BANKER TIE",
                                                     "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 18);
        if (!label) return 1;
        label->setPosition(bench::kFieldWidth / 2.0f, 30.0f + 36.0f * static_cast<float>(i));
        scene->addChild(label);
    }
    stage.runWithScene(scene);

    long drawCalls = 0, quads = 0;
    bench::FrameTimer timer;
    // Negative frames are the warm-up: by default the loop runs from -60 to 599, and 600 frames
    // are timed. With no warm-up the clock starts in the first pass.
    for (int frame = -args.warmupFrames; frame < args.frames; ++frame) {
        if (frame == 0) {
            timer.start();
            drawCalls = quads = 0;
        }
        host.pollEvents();
        // A fixed step rather than measured time, so the sprites follow the same paths however
        // fast the frames are drawn.
        field.step(1.0f / 60);
        for (size_t i = 0; i < sprites.size(); ++i) {
            const bench::MovingSprite& s = field.sprites()[i];
            sprites[i]->setPosition(s.x, s.y);
            sprites[i]->setRotation(s.rotation);
        }
        stage.step(1.0f / 60);
        // Read after the step that drew the frame and summed over the timed frames. The report
        // divides by the frame count, which parse keeps at 1 or more, and drops the fraction.
        drawCalls += static_cast<long>(host.renderer().drawCalls());
        quads += static_cast<long>(host.renderer().quads());
        host.present();
        // Waits for GL to complete the frame, so its cost falls into this frame and not a later
        // one.
        finish();
    }
    timer.report(args.name("engine").c_str(), args.path.c_str(), args.count, args.frames, drawCalls / args.frames,
                 quads / args.frames);
    return 0;
}
