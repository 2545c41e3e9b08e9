// Frame animation: shows the frames of an Animation on the target, spread evenly over the duration.
// The frame list itself lives outside the core (sprite frames belong to the renderer's side): a
// subclass of Animation knows its frames and how to show one on a node.
#pragma once

#include "engine/actions/Action.h"

#include <cstddef>

namespace engine {

class Animation : public Ref {
public:
    virtual std::size_t getFrameCount() const = 0;
    // Shows frame `index` (0-based, below getFrameCount()) on the target.
    virtual void showFrame(Node& target, std::size_t index) = 0;
};

class Animate : public ActionInterval {
public:
    // Null or frameless animations are refused (null result).
    static Animate* create(Animation* animation, float duration);
    bool init(Animation* animation, float duration);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    Animation* getAnimation() const { return animation_.get(); }

private:
    RefPtr<Animation> animation_;
    std::size_t shown_ = 0;
    bool anyShown_ = false;
};

}  // namespace engine
