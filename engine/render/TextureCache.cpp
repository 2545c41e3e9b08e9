#include "engine/render/TextureCache.h"

#include "engine/files/FileUtils.h"

namespace engine {

TextureCache& TextureCache::getInstance() {
    static TextureCache cache;
    return cache;
}

Texture2D* TextureCache::addImage(const std::string& fileName) {
    std::string path = FileUtils::getInstance().fullPathForFilename(fileName);
    if (path.empty()) return nullptr;
    if (Texture2D* cached = getTextureForKey(path)) return cached;
    Texture2D* texture = Texture2D::createWithImageFile(path);
    if (texture) addTexture(path, texture);
    return texture;
}

void TextureCache::addTexture(const std::string& key, Texture2D* texture) {
    if (texture) textures_[key] = RefPtr<Texture2D>(texture);
}

Texture2D* TextureCache::getTextureForKey(const std::string& key) const {
    auto found = textures_.find(key);
    return found == textures_.end() ? nullptr : found->second.get();
}

std::string TextureCache::getKeyForTexture(const Texture2D* texture) const {
    for (const auto& [key, cached] : textures_)
        if (cached.get() == texture) return key;
    return "";
}

void TextureCache::removeTexture(const Texture2D* texture) {
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.get() == texture)
            it = textures_.erase(it);
        else
            ++it;
    }
}

void TextureCache::removeTextureForKey(const std::string& key) { textures_.erase(key); }

void TextureCache::removeAllTextures() { textures_.clear(); }

std::size_t TextureCache::removeUnusedTextures() {
    std::size_t removed = 0;
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second->getReferenceCount() == 1) {
            it = textures_.erase(it);
            ++removed;
        } else {
            ++it;
        }
    }
    return removed;
}

}  // namespace engine
