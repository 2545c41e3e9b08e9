// Textures shared by resolved path: one decode per file however many sprites
// use it. Files can be decoded ahead on worker threads (preloadImages); the
// main thread adopts and uploads them a slice per frame (adoptPreloaded), and
// addImage of a file still decoding waits for that decode instead of starting
// another. Evicts only when asked: the Stage asks when a fade between screens
// ends, so what only the left screen drew goes (read again from its file when
// a later screen asks for it), while preloads no one has asked for yet stay.
#pragma once

#include "engine/base/Ref.h"
#include "engine/render/ImageLoader.h"
#include "engine/render/Texture2D.h"

#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace engine {

class TextureCache {
public:
    static TextureCache& getInstance();

    // The texture of a file name resolved through FileUtils (search paths,
    // then the asset root; absolute paths as they are). Null when the file is
    // missing or cannot be decoded; failures are not cached.
    Texture2D* addImage(const std::string& fileName);
    // Starts decoding these files on worker threads, resolved now as addImage would; files that are
    // missing or already decoding are skipped, and cached ones are kept as preloads not asked for
    // yet (removeUnusedTextures leaves them). Main thread.
    void preloadImages(const std::vector<std::string>& fileNames);
    // Turns finished preloads into cached textures and uploads them (when a GL context is current),
    // at most about `maxBytes` of pixels (at least one image) per call. Returns how many it adopted.
    // The Stage calls it once a frame.
    std::size_t adoptPreloaded(std::size_t maxBytes);
    // Files preloadImages queued that are not decoded yet.
    std::size_t pendingPreloads() const { return loader_.pendingCount(); }
    // Whether preloads are still decoding or wait for adoptPreloaded.
    bool isPreloading() const { return !loader_.isIdle(); }
    // A texture made in code, stored under a key of the caller's choosing.
    void addTexture(const std::string& key, Texture2D* texture);
    // The texture under a resolved path or key, or null.
    Texture2D* getTextureForKey(const std::string& key) const;
    // The key a texture is stored under (its resolved path for files), or "" when it is not cached.
    std::string getKeyForTexture(const Texture2D* texture) const;

    void removeTexture(const Texture2D* texture);
    void removeTextureForKey(const std::string& key);
    // Also forgets preloads.
    void removeAllTextures();
    // Drops every texture nothing but the cache holds, except preloads addImage has not handed out
    // yet; answers how many went.
    std::size_t removeUnusedTextures();

private:
    TextureCache();

    std::map<std::string, RefPtr<Texture2D>> textures_;
    // Adopted preloads not yet asked for: kept for the screen they were loaded for.
    std::set<std::string> awaited_;
    ImageLoader loader_;
};

}  // namespace engine
