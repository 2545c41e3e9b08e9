/*
 * Maps resolved paths and caller-chosen keys to shared textures, and feeds the map from background
 * decodes. preloadImages() hands paths to the loader, adoptPreloaded() turns finished images into
 * textures, and addImage() serves from the map, then the loader, then the file. awaited_ holds
 * keys that were preloaded but not yet asked for; it shields them from removeUnusedTextures()
 * until addImage() hands them out.
 */
#include "engine/render/TextureCache.h"

#include "engine/files/FileUtils.h"

#include <algorithm>
#include <thread>

namespace engine {

namespace {

// Enough decoders to read a screen's pictures in parallel, leaving cores to the frame and the driver.
unsigned decoderThreads() { return std::clamp(std::thread::hardware_concurrency() / 2, 1u, 4u); }

}  // namespace

TextureCache::TextureCache() : loader_(decoderThreads()) {}

TextureCache& TextureCache::getInstance() {
    static TextureCache cache;
    return cache;
}

Texture2D* TextureCache::addImage(const std::string& fileName) {
    std::string path = FileUtils::getInstance().fullPathForFilename(fileName);
    if (path.empty()) return nullptr;
    if (Texture2D* cached = getTextureForKey(path)) {
        // Being asked for ends the preload's protection; from here on the texture stays only while
        // something else holds it or until the next eviction.
        awaited_.erase(path);
        return cached;
    }
    // A decode taken from the loader is used even when it failed: createWithDecodedImage() then
    // logs the error and gives null, with no second try at the file.
    std::optional<DecodedImage> preloaded = loader_.take(path);
    Texture2D* texture =
        preloaded ? Texture2D::createWithDecodedImage(std::move(*preloaded)) : Texture2D::createWithImageFile(path);
    if (texture) addTexture(path, texture);
    return texture;
}

void TextureCache::preloadImages(const std::vector<std::string>& fileNames) {
    const FileUtils& files = FileUtils::getInstance();
    for (const std::string& fileName : fileNames) {
        const std::string path = files.fullPathForFilename(fileName);
        if (path.empty()) continue;
        // One in the cache already (the screen being left may draw it) is kept for the coming screen.
        if (getTextureForKey(path))
            awaited_.insert(path);
        else
            loader_.load(path);
    }
}

std::size_t TextureCache::adoptPreloaded(std::size_t maxBytes) {
    std::size_t adopted = 0;
    for (DecodedImage& image : loader_.takeFinished(maxBytes)) {
        // A failed preload is left for addImage, which reports it if the file is ever asked for.
        if (!image.ok() || getTextureForKey(image.path)) continue;
        // Copied first, because the move on the next line may empty image.path.
        const std::string path = image.path;
        Texture2D* texture = Texture2D::createWithDecodedImage(std::move(image));
        addTexture(path, texture);
        // Must follow addTexture(), which erases the key from awaited_.
        awaited_.insert(path);
        // Called for its side effect: it uploads now, so the first draw does not have to.
        texture->getName();
        ++adopted;
    }
    return adopted;
}

void TextureCache::addTexture(const std::string& key, Texture2D* texture) {
    if (!texture) return;
    textures_[key] = RefPtr<Texture2D>(texture);
    awaited_.erase(key);
}

Texture2D* TextureCache::getTextureForKey(const std::string& key) const {
    auto found = textures_.find(key);
    return found == textures_.end() ? nullptr : found->second.get();
}

std::string TextureCache::getKeyForTexture(const Texture2D* texture) const {
    // The map is ordered by key, so this is a linear search; a texture stored under several keys
    // gives the first in key order.
    for (const auto& [key, cached] : textures_)
        if (cached.get() == texture) return key;
    return "";
}

void TextureCache::removeTexture(const Texture2D* texture) {
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.get() == texture) {
            // Goes before the map erase, which destroys the key that it->first refers to.
            awaited_.erase(it->first);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::removeTextureForKey(const std::string& key) {
    textures_.erase(key);
    awaited_.erase(key);
}

void TextureCache::removeAllTextures() {
    textures_.clear();
    awaited_.clear();
    loader_.clear();
}

std::size_t TextureCache::removeUnusedTextures() {
    std::size_t removed = 0;
    for (auto it = textures_.begin(); it != textures_.end();) {
        // A count of 1 means the cache's own reference is the only one left.
        if (it->second->getReferenceCount() == 1 && awaited_.count(it->first) == 0) {
            it = textures_.erase(it);
            ++removed;
        } else {
            ++it;
        }
    }
    return removed;
}

}  // namespace engine
