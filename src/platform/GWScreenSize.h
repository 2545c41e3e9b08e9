// The screen size class (Small, Medium, Large, XLarge) that picks the art
// folder and the design resolution, and sizes relative to the window. It
// classifies once, on the first call that finds a drawing surface.
#pragma once

#include <string>

namespace GWHelperFunctions {

enum eResourceSize {
    RESOURCE_SIZE_SMALL = 0,
    RESOURCE_SIZE_MEDIUM = 1,
    RESOURCE_SIZE_LARGE = 2,
    RESOURCE_SIZE_XLARGE = 3,
    RESOURCE_SIZE_UNKNOWN = 4,
};

struct DesignSize {
    float width;
    float height;
};

// The class of a frame in pixels: landscape by its height, otherwise by its width.
int classifyScreen(float frameWidth, float frameHeight);
// The design size of a class (0 to 3) in landscape or portrait.
DesignSize designSizeFor(int resourceSize, bool landscape);
// The design resolution a frame gets: landscape frames the class's landscape design at a fixed
// height (the window as wide as the frame); any other frame the landscape design whole, letterboxed,
// since every screen is laid out for landscape.
struct DesignChoice {
    DesignSize size;
    bool letterboxed;
};
DesignChoice designChoiceFor(float frameWidth, float frameHeight);
// The folder name of a class: "Small", "Medium", "Large", "XLarge"; empty otherwise.
std::string resourceFolderName(int resourceSize);

// The cached class; on the first call with a surface it also sets the design
// resolution. RESOURCE_SIZE_UNKNOWN before the surface exists.
int getResourceSizeForScreen();
// "Medium", "Large", "XLarge", and "Small" for class 0 and any other value.
std::string getResourcePathForScreen();
float scaleForRetina();
// Whether the window is at most 640 pixels high.
bool isUsingPhoneResolution();
// x scaled from a 768-point window height to this window's height.
float dynamicSize(float x);
int dynamicFontSize(int size);

}  // namespace GWHelperFunctions
