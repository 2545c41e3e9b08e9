// Counts changes to what the screen would show: nodes, textures and render targets note one when
// what they draw changes (a node added, removed, moved, re-tinted or given new content), and the
// Stage draws a frame only when the count moved since the frame it drew last, so a picture at rest
// costs no drawing. A change to a node off the stage counts too: at worst one frame more is drawn.
// Main thread only.
#pragma once

#include <cstdint>

namespace engine {

class PictureChanges {
public:
    static void note() { ++count_; }
    static std::uint64_t count() { return count_; }

    // Notes a change when `value` differs from `field`, then stores it; answers whether it differed.
    template <typename T> static bool assign(T& field, const T& value) {
        if (field == value) return false;
        field = value;
        note();
        return true;
    }

private:
    static inline std::uint64_t count_ = 0;
};

}  // namespace engine
