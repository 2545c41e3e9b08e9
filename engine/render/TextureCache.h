// Textures shared by resolved path: one decode per file however many sprites
// use it. Evicts only when asked: the Stage asks when a fade between screens
// ends, so what only the left screen drew goes, and is read again from its
// file when a later screen asks for it. Hold a reference (RefPtr) to keep a
// texture no node shows yet, such as one preloaded for the next screen.
#pragma once

#include "engine/base/Ref.h"
#include "engine/render/Texture2D.h"

#include <cstddef>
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
    // Drops every texture nothing but the cache holds; answers how many went.
    std::size_t removeUnusedTextures();

private:
    std::map<std::string, RefPtr<Texture2D>> textures_;
};

}  // namespace engine
