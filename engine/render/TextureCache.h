// Textures shared by resolved path: one decode per file however many sprites
// use it. Does not evict on its own; callers remove what they no longer need.
#pragma once

#include "engine/base/Ref.h"
#include "engine/render/Texture2D.h"

#include <map>
#include <string>

namespace engine {

class TextureCache {
public:
    static TextureCache& getInstance();

    // The texture of a file name resolved through FileUtils (search paths,
    // then the asset root; absolute paths as they are). Null when the file is
    // missing or cannot be decoded; failures are not cached.
    Texture2D* addImage(const std::string& fileName);
    // A texture made in code, stored under a key of the caller's choosing.
    void addTexture(const std::string& key, Texture2D* texture);
    // The texture under a resolved path or key, or null.
    Texture2D* getTextureForKey(const std::string& key) const;
    // The key a texture is stored under (its resolved path for files), or "" when it is not cached.
    std::string getKeyForTexture(const Texture2D* texture) const;

    void removeTexture(const Texture2D* texture);
    void removeTextureForKey(const std::string& key);
    void removeAllTextures();

private:
    std::map<std::string, RefPtr<Texture2D>> textures_;
};

}  // namespace engine
