// Readies a scene that is running but not drawn yet (the incoming side of a fade, while black still
// covers the outgoing side), a slice per frame: the draw of each of its visible nodes runs against a
// renderer that draws nothing, so labels lay out and rasterise their glyphs and glyph atlases and
// pictures reach the GPU before the frame that first shows them. Changes neither the tree nor
// anything on screen; nodes added after start are left to their first real draw.
#pragma once

#include "engine/base/Ref.h"
#include "engine/render/PrewarmRenderer.h"

#include <cstddef>
#include <vector>

namespace engine {

class Node;

class ScenePrewarm {
public:
    // Takes the visible nodes of `scene` in draw order (replacing an unfinished earlier start).
    void start(Node* scene);
    // Readies nodes until `budgetSeconds` have passed (at least one node). True when none are left.
    bool run(double budgetSeconds);
    void stop();
    bool isRunning() const { return next_ < nodes_.size(); }

private:
    void collect(Node& node);

    std::vector<RefPtr<Node>> nodes_;
    std::size_t next_ = 0;
    PrewarmRenderer renderer_;
};

}  // namespace engine
