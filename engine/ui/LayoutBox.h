// A sized container whose children keep the positions they are given: no
// automatic arrangement, no drawing, no clipping. Anchor (0, 0).
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class LayoutBox : public Node {
public:
    static LayoutBox* create();
    static LayoutBox* create(const Size& size);
    bool init(const Size& size);
    bool init() override { return init(Size()); }
};

}  // namespace engine
