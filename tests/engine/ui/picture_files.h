// Small solid-colour PNG pictures written into a temporary folder for widget tests.
#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include "support/TempDir.h"

#include <string>

namespace testing_support {

class PictureFolder {
public:
    // Writes a w x h picture of one colour; returns its full path.
    std::string write(const std::string& name, int w, int h, Uint8 r, Uint8 g, Uint8 b) const {
        const std::string path = m_folder.path() + name;
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, r, g, b, 255));
        IMG_SavePNG(surface, path.c_str());
        SDL_FreeSurface(surface);
        return path;
    }

private:
    TempDir m_folder;
};

}  // namespace testing_support
