// The drawing part of a GWController triple: a child node of its controller that holds the pictures.
#pragma once

#include "engine/scene/Node.h"

class GWView : public engine::Node {
public:
    // Drops what the view shows; the base has nothing to drop.
    virtual void clearView() {}
};
