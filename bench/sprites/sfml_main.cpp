// The sprite scene drawn with SFML 2.5 sprites (one draw per sprite, as SFML
// programs are written), for comparison. SFML has no pbuffer path: "offscreen"
// draws into a render texture (a framebuffer object nobody sees), "window"
// into a mapped window. Needs an X display either way (run starts Xvfb).
// See BenchArgs.h for the usage.
#include "BenchArgs.h"
#include "FrameTimer.h"
#include "SpriteField.h"

#include <SFML/Graphics.hpp>
#include <SFML/OpenGL.hpp>

#include <memory>
#include <vector>

int main(int argc, char** argv) {
    bench::BenchArgs args;
    if (!args.parse(argc, argv)) return 1;
    std::unique_ptr<sf::RenderWindow> window;
    std::unique_ptr<sf::RenderTexture> texture;
    sf::RenderTarget* target = nullptr;
    if (args.windowed()) {
        window = std::make_unique<sf::RenderWindow>(sf::VideoMode(bench::kFieldWidth, bench::kFieldHeight), "bench");
        window->setVerticalSyncEnabled(false);
        target = window.get();
    } else {
        texture = std::make_unique<sf::RenderTexture>();
        if (!texture->create(bench::kFieldWidth, bench::kFieldHeight)) return 1;
        target = texture.get();
    }
    const auto pixels = bench::makeAtlasPixels();
    sf::Image image;
    image.create(bench::kSpriteSize * bench::kAtlasTiles, bench::kSpriteSize, pixels.data());
    sf::Texture atlas;
    atlas.loadFromImage(image);
    atlas.setSmooth(true);

    bench::SpriteField field(args.count, args.tiles);
    std::vector<sf::Sprite> sprites;
    sprites.reserve(field.sprites().size());
    for (const bench::MovingSprite& s : field.sprites()) {
        sf::Sprite sprite(atlas, sf::IntRect(s.tile * bench::kSpriteSize, 0, bench::kSpriteSize, bench::kSpriteSize));
        sprite.setOrigin(16, 16);
        sprites.push_back(sprite);
    }
    bench::FrameTimer timer;
    for (int frame = -args.warmupFrames; frame < args.frames; ++frame) {
        if (frame == 0) timer.start();
        sf::Event event;
        while (window && window->pollEvent(event)) {
        }
        field.step(1.0f / 60);
        target->clear(sf::Color::Black);
        for (size_t i = 0; i < sprites.size(); ++i) {
            const bench::MovingSprite& s = field.sprites()[i];
            sprites[i].setPosition(s.x, static_cast<float>(bench::kFieldHeight) - s.y);
            sprites[i].setRotation(s.rotation);
            target->draw(sprites[i]);
        }
        if (window)
            window->display();
        else
            texture->display();
        glFinish();
    }
    timer.report(args.name("sfml").c_str(), args.path.c_str(), args.count, args.frames, args.count, args.count);
    return 0;
}
