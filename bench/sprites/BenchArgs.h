// The command line every sprite benchmark program takes:
//   PROGRAM N TILES PATH [labels]
// N sprites showing TILES tiles of the atlas, PATH "offscreen" (a pbuffer
// nobody sees) or "window" (a mapped X window). Timed frames come from
// BENCH_FRAMES (default 600), the untimed warm-up frames before them from
// BENCH_WARMUP (default 60). Every
// program finishes every frame (glFinish after its present) on both paths.
#pragma once

#include "SpriteField.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace bench {

constexpr int kDefaultWarmupFrames = 60;
constexpr int kDefaultFrames = 600;

struct BenchArgs {
    int count = 1000;
    int tiles = 1;
    std::string path = "offscreen";
    bool labels = false;
    int frames = kDefaultFrames;
    int warmupFrames = kDefaultWarmupFrames;

    bool windowed() const { return path == "window"; }

    // False (after a usage line) when the arguments make no sense.
    bool parse(int argc, char** argv) {
        if (argc > 1) count = std::atoi(argv[1]);
        if (argc > 2) tiles = std::atoi(argv[2]);
        if (argc > 3) path = argv[3];
        labels = argc > 4 && std::string(argv[4]) == "labels";
        if (const char* wanted = std::getenv("BENCH_FRAMES")) frames = std::atoi(wanted);
        if (const char* wanted = std::getenv("BENCH_WARMUP")) warmupFrames = std::atoi(wanted);
        if (count < 1 || tiles < 1 || tiles > kAtlasTiles || frames < 1 || warmupFrames < 0 ||
            (path != "offscreen" && path != "window")) {
            std::printf("usage: %s N TILES(1..%d) offscreen|window [labels]; BENCH_FRAMES=n (default %d), "
                        "BENCH_WARMUP=n (default %d)\n",
                        argv[0], kAtlasTiles, kDefaultFrames, kDefaultWarmupFrames);
            return false;
        }
        return true;
    }

    // The result line's renderer name: base, base_atlas or base_atlas_labels.
    std::string name(const std::string& base) const {
        return base + (tiles > 1 ? "_atlas" : "") + (labels ? "_labels" : "");
    }
};

}  // namespace bench
