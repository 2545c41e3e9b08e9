// Small solid-colour PNG pictures written into a temporary folder for widget tests.
#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <unistd.h>

#include <filesystem>
#include <string>

namespace testing_support {

class PictureFolder {
public:
    PictureFolder() : m_dir(std::filesystem::temp_directory_path() / ("pictures_" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(m_dir);
    }
    ~PictureFolder() { std::filesystem::remove_all(m_dir); }

    // Writes a w x h picture of one colour; returns its full path.
    std::string write(const std::string& name, int w, int h, Uint8 r, Uint8 g, Uint8 b) const {
        const std::string path = (m_dir / name).string();
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, r, g, b, 255));
        IMG_SavePNG(surface, path.c_str());
        SDL_FreeSurface(surface);
        return path;
    }

private:
    std::filesystem::path m_dir;
};

}  // namespace testing_support
