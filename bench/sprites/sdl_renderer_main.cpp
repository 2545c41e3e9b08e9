// The sprite scene drawn with SDL2's own SDL_Renderer (its GLES2/GL backend),
// for comparison with the engine. Usage: bench_sprites_sdl N TILES
#include "FrameTimer.h"
#include "SpriteField.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    const int count = argc > 1 ? std::atoi(argv[1]) : 1000;
    const int tiles = argc > 2 ? std::atoi(argv[2]) : 1;
    if (count < 1 || tiles < 1 || tiles > bench::kAtlasTiles || SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::printf("usage: bench_sprites_sdl N TILES(1..%d); %s\n", bench::kAtlasTiles, SDL_GetError());
        return 1;
    }
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    SDL_Window* window = SDL_CreateWindow("bench", 0, 0, bench::kFieldWidth, bench::kFieldHeight, SDL_WINDOW_HIDDEN);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (!renderer) {
        std::printf("no SDL renderer: %s\n", SDL_GetError());
        return 1;
    }
    SDL_RendererInfo info;
    SDL_GetRendererInfo(renderer, &info);
    std::printf("SDL_Renderer backend: %s\n", info.name);

    const auto pixels = bench::makeAtlasPixels();
    SDL_Texture* atlas = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC,
                                           bench::kSpriteSize * bench::kAtlasTiles, bench::kSpriteSize);
    SDL_UpdateTexture(atlas, nullptr, pixels.data(), bench::kSpriteSize * bench::kAtlasTiles * 4);
    SDL_SetTextureBlendMode(atlas, SDL_BLENDMODE_BLEND);

    bench::SpriteField field(count, tiles);
    bench::FrameTimer timer;
    for (int frame = 0; frame < bench::kFrames; ++frame) {
        field.step(1.0f / 60);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        for (const bench::MovingSprite& s : field.sprites()) {
            const SDL_Rect source{s.tile * bench::kSpriteSize, 0, bench::kSpriteSize, bench::kSpriteSize};
            const SDL_FRect target{s.x - 16, static_cast<float>(bench::kFieldHeight) - s.y - 16,
                                   static_cast<float>(bench::kSpriteSize), static_cast<float>(bench::kSpriteSize)};
            SDL_RenderCopyExF(renderer, atlas, &source, &target, s.rotation, nullptr, SDL_FLIP_NONE);
        }
        SDL_RenderPresent(renderer);
    }
    timer.report(tiles == 1 ? "sdl_renderer" : "sdl_renderer_atlas", count, bench::kFrames, -1, count);
    SDL_DestroyTexture(atlas);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
