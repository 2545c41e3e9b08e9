// Screen size classes from the frame size, the design resolution they set,
// and window-relative sizes.
#include "platform/GWScreenSize.h"

#include "engine/host/Stage.h"

namespace GWHelperFunctions {
namespace {

// RESOURCE_SIZE_UNKNOWN means not classified yet. Once set, the class stays for the whole process,
// even if the frame size changes.
int cachedResourceSize = RESOURCE_SIZE_UNKNOWN;

// Both tables are indexed by eResourceSize, so their order must follow the enum.
constexpr DesignSize LANDSCAPE_SIZES[] = {{480, 320}, {960, 640}, {1024, 768}, {2048, 1536}};
constexpr const char* FOLDER_NAMES[] = {"Small", "Medium", "Large", "XLarge"};

// RESOURCE_SIZE_UNKNOWN is 4, one past the end of the four-entry tables, so an index is checked
// here before use.
bool validClass(int resourceSize) {
    return resourceSize >= RESOURCE_SIZE_SMALL && resourceSize <= RESOURCE_SIZE_XLARGE;
}

}  // namespace

int classifyScreen(float frameWidth, float frameHeight) {
    // The shorter side decides, and each limit is inclusive: 1280x720 measures 720 and is Large,
    // while 960x640 is still Medium.
    const float measure = frameWidth > frameHeight ? frameHeight : frameWidth;
    if (measure <= 320) return RESOURCE_SIZE_SMALL;
    if (measure <= 640) return RESOURCE_SIZE_MEDIUM;
    if (measure <= 768) return RESOURCE_SIZE_LARGE;
    return RESOURCE_SIZE_XLARGE;
}

DesignSize designSizeFor(int resourceSize, bool landscape) {
    const DesignSize size = LANDSCAPE_SIZES[validClass(resourceSize) ? resourceSize : RESOURCE_SIZE_SMALL];
    return landscape ? size : DesignSize{size.height, size.width};
}

DesignChoice designChoiceFor(float frameWidth, float frameHeight) {
    // A square frame counts as letterboxed too.
    return {designSizeFor(classifyScreen(frameWidth, frameHeight), true), frameWidth <= frameHeight};
}

std::string resourceFolderName(int resourceSize) { return validClass(resourceSize) ? FOLDER_NAMES[resourceSize] : ""; }

int getResourceSizeForScreen() {
    if (cachedResourceSize != RESOURCE_SIZE_UNKNOWN) return cachedResourceSize;
    engine::Stage& stage = engine::Stage::getInstance();
    // No drawing surface yet: the frame size is only the Stage's default, so ask again later.
    const engine::Size frame = stage.getFrameSize();
    // Returns without filling the cache, so a later call tries again.
    if (!stage.hasSurface() || frame.width <= 0 || frame.height <= 0) return RESOURCE_SIZE_UNKNOWN;
    const int resourceSize = classifyScreen(frame.width, frame.height);
    const DesignChoice design = designChoiceFor(frame.width, frame.height);
    // For a 1280x720 frame the design is 1024x768 at fixed height: the window stays 768 high and
    // becomes about 1365 wide.
    stage.setDesignResolutionSize(design.size.width, design.size.height,
                                  design.letterboxed ? engine::ResolutionPolicy::FixedSize
                                                     : engine::ResolutionPolicy::FixedHeight);
    cachedResourceSize = resourceSize;
    return cachedResourceSize;
}

std::string getResourcePathForScreen() {
    const int resourceSize = getResourceSizeForScreen();
    return resourceFolderName(validClass(resourceSize) ? resourceSize : RESOURCE_SIZE_SMALL);
}

float scaleForRetina() {
    const int resourceSize = getResourceSizeForScreen();
    // The Medium and XLarge designs are exactly twice the Small and Large ones in each direction,
    // hence the factor 2.
    return resourceSize == RESOURCE_SIZE_MEDIUM || resourceSize == RESOURCE_SIZE_XLARGE ? 2.0f : 1.0f;
}

bool isUsingPhoneResolution() { return engine::Stage::getInstance().getFrameSize().height <= 640; }

float dynamicSize(float x) { return x * engine::Stage::getInstance().getWinSize().height / 768.0f; }

// The cast cuts the fraction: size 20 in a window 640 high gives 16.67, so 16.
int dynamicFontSize(int size) { return static_cast<int>(dynamicSize(static_cast<float>(size))); }

}  // namespace GWHelperFunctions
