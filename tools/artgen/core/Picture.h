// One picture of the game: the module folder that owns it, its file name, its size in
// master points (a 1024 x 768 screen) and the code that draws it. Rendering lives elsewhere.
#pragma once

#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

namespace artgen {

// Draws into a context already scaled so that one unit is one master point; the picture
// spans (0, 0) to (width, height).
using DrawFn = std::function<void(cairo_t* cr, double width, double height)>;

struct Picture {
    std::string module;  // e.g. "CardResources"
    std::string name;    // file name under the size folder, sub-folders allowed
    int width;           // master points; multiples of 12 scale exactly to every class
    int height;
    DrawFn draw;
};

using Pictures = std::vector<Picture>;

// Width of full-screen pictures: the widest screen the game meets is 16:9 (1136 x 640),
// 1363.2 master points wide at 768 high, rounded up to a multiple of 12. Narrower screens
// show the centre.
inline constexpr int kScreenWidth = 1368;

// A callable add(name, width, height, draw) that appends pictures of one module folder,
// their names under an optional sub-folder prefix such as "altCards/".
inline auto pictureAdder(Pictures& pictures, std::string module, std::string prefix = "") {
    return [&pictures, module = std::move(module), prefix = std::move(prefix)](const std::string& name, int width,
                                                                               int height, DrawFn draw) {
        pictures.push_back({module, prefix + name, width, height, std::move(draw)});
    };
}

}  // namespace artgen
