// Decodes image files into RGBA pixels on worker threads, so the pictures a screen needs are ready
// before the screen is built. Thread-safe. Does no GL (TextureCache uploads on the main thread),
// resolves no file names (callers give full paths) and keeps nothing once a result is taken.
#pragma once

#include "engine/render/ImageDecoder.h"

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace engine {

class ImageLoader {
public:
    // Workers start with the first load, `workers` of them (at least one).
    explicit ImageLoader(unsigned workers);
    // Drops what is queued, waits for the decodes under way, and stops the workers.
    ~ImageLoader();
    ImageLoader(const ImageLoader&) = delete;
    ImageLoader& operator=(const ImageLoader&) = delete;

    // Queues `fullPath` for decoding; nothing when it is already queued, being decoded or decoded and
    // not yet taken.
    void load(const std::string& fullPath);
    // Whether `fullPath` is queued, being decoded or decoded and not yet taken.
    bool has(const std::string& fullPath) const;
    // The decoded image of `fullPath`, removed from the loader. A queued file is decoded on the calling
    // thread at once (sooner than waiting for its turn); one being decoded is waited for. Nothing when
    // the file was never loaded (or was taken or dropped already).
    std::optional<DecodedImage> take(const std::string& fullPath);
    // Finished images, oldest first, removed from the loader, while their pixel bytes stay within
    // `maxBytes` (the first one always counts).
    std::vector<DecodedImage> takeFinished(std::size_t maxBytes);
    // Files queued or being decoded.
    std::size_t pendingCount() const;
    // Whether nothing is queued, being decoded, or decoded and not taken.
    bool isIdle() const;
    // Forgets everything queued or finished; decodes under way are thrown away when they end.
    void clear();

private:
    void work();
    void startWorkers();
    // Whether the path is queued, being decoded or done (the lock held).
    bool knownLocked(const std::string& fullPath) const;
    // Decodes with the lock let go, the path marked as being decoded meanwhile; wakes the waiters.
    DecodedImage decodeUnlocked(std::unique_lock<std::mutex>& lock, const std::string& fullPath);

    const unsigned workerCount_;
    mutable std::mutex mutex_;
    std::condition_variable queued_;
    std::condition_variable finished_;
    std::deque<std::string> queue_;
    std::set<std::string> decoding_;
    // Finished images, in the order they finished (each knows its path).
    std::deque<DecodedImage> done_;
    // Raised by clear(): a decode that started before it is not kept.
    unsigned generation_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

}  // namespace engine
