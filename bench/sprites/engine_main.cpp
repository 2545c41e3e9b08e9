// The sprite scene drawn with this engine: N sprites under one node, moved
// every frame, through the batching GL renderer on the offscreen host; with
// "labels", twenty labels (one font atlas) are drawn over the sprites.
// Usage: bench_sprites N TILES [labels]
#include "FrameTimer.h"
#include "SpriteField.h"

#include "engine/host/SdlHost.h"
#include "engine/host/Stage.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    const int count = argc > 1 ? std::atoi(argv[1]) : 1000;
    const int tiles = argc > 2 ? std::atoi(argv[2]) : 1;
    const bool labels = argc > 3 && std::string(argv[3]) == "labels";
    if (count < 1 || tiles < 1 || tiles > bench::kAtlasTiles) {
        std::printf("usage: bench_sprites N TILES(1..%d)\n", bench::kAtlasTiles);
        return 1;
    }
    engine::HostOptions options;
    options.windowWidth = bench::kFieldWidth;
    options.windowHeight = bench::kFieldHeight;
    options.headless = true;
    engine::SdlHost host(options);
    if (!host.open("bench")) return 1;
    engine::Stage& stage = engine::Stage::getInstance();
    stage.setDesignResolutionSize(bench::kFieldWidth, bench::kFieldHeight, engine::ResolutionPolicy::FixedHeight);

    const auto pixels = bench::makeAtlasPixels();
    engine::RefPtr<engine::Texture2D> atlas =
        engine::Texture2D::createWithPixels(pixels.data(), bench::kSpriteSize * bench::kAtlasTiles, bench::kSpriteSize);
    engine::Scene* scene = engine::Scene::create();
    bench::SpriteField field(count, tiles);
    std::vector<engine::Sprite*> sprites;
    sprites.reserve(field.sprites().size());
    for (const bench::MovingSprite& s : field.sprites()) {
        const engine::Rect tile(static_cast<float>(s.tile * bench::kSpriteSize), 0, bench::kSpriteSize,
                                bench::kSpriteSize);
        engine::Sprite* sprite = engine::Sprite::createWithTexture(atlas.get(), tile);
        scene->addChild(sprite);
        sprites.push_back(sprite);
    }
    for (int i = 0; labels && i < 20; ++i) {
        engine::Label* label = engine::Label::create("Label " + std::to_string(i) + ": PLAYER BANKER TIE",
                                                     "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 18);
        if (!label) return 1;
        label->setPosition(bench::kFieldWidth / 2.0f, 30.0f + 36.0f * static_cast<float>(i));
        scene->addChild(label);
    }
    stage.runWithScene(scene);
    stage.step(0);  // the first frame uploads the texture and builds the programs

    long drawCalls = 0, quads = 0;
    bench::FrameTimer timer;
    for (int frame = 0; frame < bench::kFrames; ++frame) {
        host.pollEvents();
        field.step(1.0f / 60);
        for (size_t i = 0; i < sprites.size(); ++i) {
            const bench::MovingSprite& s = field.sprites()[i];
            sprites[i]->setPosition(s.x, s.y);
            sprites[i]->setRotation(s.rotation);
        }
        stage.step(1.0f / 60);
        drawCalls += static_cast<long>(host.renderer().drawCalls());
        quads += static_cast<long>(host.renderer().quads());
        host.present();
    }
    timer.report(labels       ? "engine_atlas_labels"
                 : tiles == 1 ? "engine"
                              : "engine_atlas",
                 count, bench::kFrames, drawCalls / bench::kFrames, quads / bench::kFrames);
    return 0;
}
