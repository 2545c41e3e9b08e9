#include "core/Render.h"

#include "core/BinaryFile.h"
#include "core/Catalogue.h"
#include "core/PngFile.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <thread>
#include <vector>

namespace artgen {

int scaledLength(int masterPoints, const SizeClass& size) { return masterPoints * size.designHeight / 768; }

Surface renderPicture(const Picture& picture, const SizeClass& size) {
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, scaledLength(picture.width, size),
                                               scaledLength(picture.height, size)));
    cairo_t* cr = cairo_create(surface.get());
    cairo_scale(cr, size.scale(), size.scale());
    picture.draw(cr, picture.width, picture.height);
    cairo_destroy(cr);
    cairo_surface_flush(surface.get());
    return surface;
}

bool writePng(cairo_surface_t* surface, const std::filesystem::path& file) {
    const std::vector<std::uint8_t> png = encodePng(surface);
    if (png.empty()) {
        std::fprintf(stderr, "artgen: cannot encode %s\n", file.c_str());
        return false;
    }
    return writeBinaryFile(file, png);
}

bool writePictures(const std::filesystem::path& assetRoot, unsigned threads) {
    const Pictures& pictures = allPictures();
    const std::size_t jobs = pictures.size() * kSizeClasses.size();
    std::atomic<std::size_t> next{0};
    std::atomic<bool> ok{true};
    auto worker = [&] {
        for (std::size_t job = next++; job < jobs; job = next++) {
            const SizeClass& size = kSizeClasses[job % kSizeClasses.size()];
            const Picture& picture = pictures[job / kSizeClasses.size()];
            Surface surface = renderPicture(picture, size);
            if (!writePng(surface.get(), assetRoot / picture.module / size.folder / picture.name)) ok = false;
        }
    };
    if (threads == 0) threads = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
    std::vector<std::jthread> pool;
    for (unsigned i = 1; i < threads; ++i)
        pool.emplace_back(worker);
    worker();
    pool.clear();
    return ok;
}

}  // namespace artgen
