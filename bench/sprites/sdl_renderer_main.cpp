// The sprite scene drawn with SDL2's own SDL_Renderer (its GLES2 backend, with
// its render batching on), for comparison with the engine. See BenchArgs.h.
#include "BenchArgs.h"
#include "FrameTimer.h"
#include "SpriteField.h"

#include <SDL.h>

#include <cstdio>

// Draws the shared sprite field through SDL2 and prints one result line. The atlas is uploaded
// once; each frame then drains events, moves the field, copies one quad per sprite, presents and
// waits for the GPU. Warm-up and timed frames run through the same loop, so only the timer's start
// separates them.
int main(int argc, char** argv) {
    bench::BenchArgs args;
    if (!args.parse(argc, argv)) return 1;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::printf("no SDL video: %s\n", SDL_GetError());
        return 1;
    }
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    // SDL turns batching off by default when a driver is named by hint, so it is asked for
    // explicitly, before the renderer is created.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_Window* window = SDL_CreateWindow("bench", 0, 0, bench::kFieldWidth, bench::kFieldHeight,
                                          args.windowed() ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (!renderer) {
        std::printf("no SDL renderer: %s\n", SDL_GetError());
        return 1;
    }
    SDL_RendererInfo info;
    SDL_GetRendererInfo(renderer, &info);
    std::printf("SDL_Renderer backend: %s\n", info.name);
    const auto finish = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));

    const auto pixels = bench::makeAtlasPixels();
    // ABGR8888 is a packed 32-bit format: on a little-endian machine its bytes lie in memory as R,
    // G, B, A, the order makeAtlasPixels writes.
    SDL_Texture* atlas = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC,
                                           bench::kSpriteSize * bench::kAtlasTiles, bench::kSpriteSize);
    SDL_UpdateTexture(atlas, nullptr, pixels.data(), bench::kSpriteSize * bench::kAtlasTiles * 4);
    SDL_SetTextureBlendMode(atlas, SDL_BLENDMODE_BLEND);
    // Filtered linearly, as the engine and the other peers draw.
    SDL_SetTextureScaleMode(atlas, SDL_ScaleModeLinear);

    bench::SpriteField field(args.count, args.tiles);
    bench::FrameTimer timer;
    // Negative frames are the warm-up: by default -60 to -1 run untimed and 0 to 599 are timed.
    for (int frame = -args.warmupFrames; frame < args.frames; ++frame) {
        if (frame == 0) timer.start();
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
        }
        field.step(1.0f / 60);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        for (const bench::MovingSprite& s : field.sprites()) {
            const SDL_Rect source{s.tile * bench::kSpriteSize, 0, bench::kSpriteSize, bench::kSpriteSize};
            // The field's y is a sprite's centre and grows upwards, SDL's grows downwards: y = 0
            // puts the top edge at 768 - 0 - 16 = 752.
            const SDL_FRect target{s.x - 16, static_cast<float>(bench::kFieldHeight) - s.y - 16,
                                   static_cast<float>(bench::kSpriteSize), static_cast<float>(bench::kSpriteSize)};
            SDL_RenderCopyExF(renderer, atlas, &source, &target, s.rotation, nullptr, SDL_FLIP_NONE);
        }
        SDL_RenderPresent(renderer);
        finish();
    }
    // The -1 prints as "n/a" for draw calls.
    timer.report(args.name("sdl_renderer").c_str(), args.path.c_str(), args.count, args.frames, -1, args.count);
    // Goes before the renderer, whose destruction would free its textures too.
    SDL_DestroyTexture(atlas);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
