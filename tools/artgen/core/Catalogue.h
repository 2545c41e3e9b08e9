// The full list of pictures, gathered from the per-topic drawing files under pictures/.
// Each topic only declares its pictures; rendering and file writing live in Render.h.
#pragma once

#include "core/Picture.h"

namespace artgen {

// Per-topic lists, one per file under pictures/.
Pictures cardPictures();
Pictures tablePictures();
Pictures navigationPictures();
Pictures framePictures();
Pictures tableThemePictures();
Pictures menuPictures();
Pictures wheelPictures();
Pictures scratchPictures();

// Every picture, in a stable order (topics in a fixed order, each topic's own order).
const Pictures& allPictures();

}  // namespace artgen
