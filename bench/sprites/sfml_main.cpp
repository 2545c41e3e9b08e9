// The sprite scene drawn with SFML 2.5 sprites (one draw per sprite, as SFML
// programs are written), for comparison. Needs an X display (run starts Xvfb).
// Usage: bench_sprites_sfml N TILES
#include "FrameTimer.h"
#include "SpriteField.h"

#include <SFML/Graphics.hpp>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    const int count = argc > 1 ? std::atoi(argv[1]) : 1000;
    const int tiles = argc > 2 ? std::atoi(argv[2]) : 1;
    if (count < 1 || tiles < 1 || tiles > bench::kAtlasTiles) {
        std::printf("usage: bench_sprites_sfml N TILES(1..%d)\n", bench::kAtlasTiles);
        return 1;
    }
    sf::RenderWindow window(sf::VideoMode(bench::kFieldWidth, bench::kFieldHeight), "bench");
    window.setVerticalSyncEnabled(false);
    const auto pixels = bench::makeAtlasPixels();
    sf::Image image;
    image.create(bench::kSpriteSize * bench::kAtlasTiles, bench::kSpriteSize, pixels.data());
    sf::Texture atlas;
    atlas.loadFromImage(image);
    atlas.setSmooth(true);

    bench::SpriteField field(count, tiles);
    std::vector<sf::Sprite> sprites;
    sprites.reserve(field.sprites().size());
    for (const bench::MovingSprite& s : field.sprites()) {
        sf::Sprite sprite(atlas, sf::IntRect(s.tile * bench::kSpriteSize, 0, bench::kSpriteSize, bench::kSpriteSize));
        sprite.setOrigin(16, 16);
        sprites.push_back(sprite);
    }
    bench::FrameTimer timer;
    for (int frame = 0; frame < bench::kFrames; ++frame) {
        field.step(1.0f / 60);
        window.clear(sf::Color::Black);
        for (size_t i = 0; i < sprites.size(); ++i) {
            const bench::MovingSprite& s = field.sprites()[i];
            sprites[i].setPosition(s.x, static_cast<float>(bench::kFieldHeight) - s.y);
            sprites[i].setRotation(s.rotation);
            window.draw(sprites[i]);
        }
        window.display();
    }
    timer.report(tiles == 1 ? "sfml" : "sfml_atlas", count, bench::kFrames, count, count);
    return 0;
}
