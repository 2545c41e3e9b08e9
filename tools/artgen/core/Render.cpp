#include "core/Render.h"

#include "core/AtlasPages.h"
#include "core/BinaryFile.h"
#include "core/Catalogue.h"
#include "core/Lettering.h"
#include "core/PngFile.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace artgen {

// Integer division drops fractions: at Small, 12 points give exactly 5 pixels, while 100 give 41.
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

namespace {

// Runs work(0 .. count - 1) spread over the threads.
template <typename Work> void runShared(std::size_t count, unsigned threads, const Work& work) {
    // The atomic step hands out each job number once, so no job runs twice.
    std::atomic<std::size_t> next{0};
    auto worker = [&] {
        for (std::size_t job = next++; job < count; job = next++)
            work(job);
    };
    std::vector<std::jthread> pool;
    // Starts at 1 because the calling thread works too.
    for (unsigned i = 1; i < threads; ++i)
        pool.emplace_back(worker);
    // The pool was declared last, so it is destroyed first and joins its threads while the counter
    // and worker still exist. All jobs are done on return.
    worker();
}

// The sub-folder part of a picture name ("altCards/" of "altCards/back00.png"), so pictures
// that are never shown together get pages of their own.
std::string subFolderOf(const std::string& name) {
    const auto slash = name.rfind('/');
    return slash == std::string::npos ? "" : name.substr(0, slash + 1);
}

}  // namespace

bool writePictures(const std::filesystem::path& assetRoot, unsigned threads) {
    const Pictures& pictures = allPictures();
    const std::size_t sizes = kSizeClasses.size();
    const std::size_t jobs = pictures.size() * sizes;
    if (threads == 0) threads = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
    // A language's folders hold only what this run letters: a picture an earlier run lettered and this
    // one does not would hide the shared one of the same name.
    for (const Language language : kLanguages) {
        std::error_code error;
        if (!languageFolder(language).empty()) std::filesystem::remove_all(assetRoot / languageFolder(language), error);
    }
    // Renderings that go on a page are kept until the pages are composed.
    std::vector<Surface> kept(jobs);
    std::atomic<bool> ok{true};
    runShared(jobs, threads, [&](std::size_t job) {
        const SizeClass& size = kSizeClasses[job % sizes];
        const Picture& picture = pictures[job / sizes];
        Surface surface = renderPicture(picture, size);
        if (!writePng(surface.get(), assetRoot / picture.module / size.folder / picture.name)) ok = false;
        if (belongsOnAtlasPage(picture, size)) kept[job] = std::move(surface);
    });

    // Folder (module and size class) -> sub-folder -> its pictures in catalogue order.
    std::map<std::pair<std::string, std::size_t>, std::map<std::string, std::vector<AtlasEntry>>> folders;
    for (std::size_t job = 0; job < jobs; ++job) {
        const Picture& picture = pictures[job / sizes];
        auto& folder = folders[{picture.module, job % sizes}];
        folder[subFolderOf(picture.name)];  // every folder gets its pages rewritten, even with none
        if (kept[job]) folder[subFolderOf(picture.name)].push_back({picture.name, kept[job].get()});
    }
    std::vector<const decltype(folders)::value_type*> work;
    for (const auto& folder : folders)
        work.push_back(&folder);
    runShared(work.size(), threads, [&](std::size_t index) {
        const auto& [key, groups] = *work[index];
        std::vector<AtlasPage> pages;
        for (const auto& [subFolder, entries] : groups) {
            std::vector<AtlasPage> own = composeAtlasPages(entries);
            std::move(own.begin(), own.end(), std::back_inserter(pages));
        }
        if (!writeAtlasPages(pages, assetRoot / key.first / kSizeClasses[key.second].folder)) ok = false;
    });
    return ok;
}

}  // namespace artgen
