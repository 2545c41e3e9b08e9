/*
 * Each path moves from queue_ through decoding_ to done_, all guarded by mutex_, while the slow
 * decode runs with the lock released. load() queues a path and wakes a worker, whose result waits
 * in done_ until take() or takeFinished() moves it out. take() may instead pull a queued path and
 * decode it on the calling thread, so that result never enters done_. Workers sleep on queued_; a
 * take() whose path is being decoded sleeps on finished_.
 */
#include "engine/render/ImageLoader.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

namespace engine {

namespace {
// The lambda keeps a reference to fullPath, so use it only while that string lives.
auto ofPath(const std::string& fullPath) {
    return [&fullPath](const DecodedImage& image) { return image.path == fullPath; };
}
}  // namespace

ImageLoader::ImageLoader(unsigned workers) : workerCount_(std::max(1u, workers)) {}

ImageLoader::~ImageLoader() {
    {
        // Setting the flag under the lock keeps a worker from missing the wake-up between testing
        // its condition and going to sleep.
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        queue_.clear();
    }
    queued_.notify_all();
    for (std::thread& worker : workers_)
        worker.join();
}

void ImageLoader::startWorkers() {
    if (!workers_.empty()) return;
    // SDL2_image's one-time set-up (for files that are not PNG) is not thread-safe: do it here,
    // before any worker decodes.
    IMG_Init(IMG_INIT_JPG | IMG_INIT_PNG | IMG_INIT_TIF | IMG_INIT_WEBP);
    for (unsigned index = 0; index < workerCount_; ++index)
        workers_.emplace_back([this] {
            work();
            // SDL keeps per-thread state (the last error text) for threads it did not start; free it here.
            SDL_TLSCleanup();
        });
}

void ImageLoader::load(const std::string& fullPath) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (stopping_ || knownLocked(fullPath)) return;
        queue_.push_back(fullPath);
        startWorkers();
    }
    queued_.notify_one();
}

bool ImageLoader::has(const std::string& fullPath) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return knownLocked(fullPath);
}

bool ImageLoader::knownLocked(const std::string& fullPath) const {
    return std::find(queue_.begin(), queue_.end(), fullPath) != queue_.end() || decoding_.count(fullPath) ||
           std::any_of(done_.begin(), done_.end(), ofPath(fullPath));
}

// The caller must hold the lock on entry and holds it again on return, but other threads may have
// changed any member meanwhile.
DecodedImage ImageLoader::decodeUnlocked(std::unique_lock<std::mutex>& lock, const std::string& fullPath) {
    decoding_.insert(fullPath);
    lock.unlock();
    DecodedImage image = decodeImageFile(fullPath);
    lock.lock();
    decoding_.erase(fullPath);
    // Waiters wake once the lock is let go, by when a kept result is in done_.
    finished_.notify_all();
    return image;
}

std::optional<DecodedImage> ImageLoader::take(const std::string& fullPath) {
    std::unique_lock<std::mutex> lock(mutex_);
    const auto inQueue = std::find(queue_.begin(), queue_.end(), fullPath);
    if (inQueue != queue_.end()) {
        queue_.erase(inQueue);
        return decodeUnlocked(lock, fullPath);
    }
    // The wait can end with nothing in done_: clear() may have discarded the decode, or another
    // take() may have received it. That yields nullopt.
    finished_.wait(lock, [&] { return !decoding_.count(fullPath); });
    const auto found = std::find_if(done_.begin(), done_.end(), ofPath(fullPath));
    if (found == done_.end()) return std::nullopt;
    DecodedImage image = std::move(*found);
    done_.erase(found);
    return image;
}

std::vector<DecodedImage> ImageLoader::takeFinished(std::size_t maxBytes) {
    std::vector<DecodedImage> taken;
    std::size_t bytes = 0;
    std::lock_guard<std::mutex> lock(mutex_);
    while (!done_.empty()) {
        const std::size_t size = done_.front().pixels.size();
        // With maxBytes 100 and finished sizes 60 and 50, the first is taken and the second stays,
        // since 110 exceeds 100. A failed image has no pixels and adds 0.
        if (!taken.empty() && bytes + size > maxBytes) break;
        bytes += size;
        taken.push_back(std::move(done_.front()));
        done_.pop_front();
    }
    return taken;
}

std::size_t ImageLoader::pendingCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return queue_.size() + decoding_.size();
}

bool ImageLoader::isIdle() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return queue_.empty() && decoding_.empty() && done_.empty();
}

void ImageLoader::clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    queue_.clear();
    done_.clear();
    ++generation_;
}

void ImageLoader::work() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        queued_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
        if (stopping_) return;
        std::string path = std::move(queue_.front());
        queue_.pop_front();
        // Read before decodeUnlocked lets the lock go, so a clear() during the decode makes the
        // numbers differ and the result is dropped.
        const unsigned generation = generation_;
        DecodedImage image = decodeUnlocked(lock, path);
        // Failed decodes are kept too, so the taker can read their error.
        if (generation == generation_ && !stopping_) done_.push_back(std::move(image));
    }
}

}  // namespace engine
