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
    // What the target shows now, so a run can put it back; null when the
    // animation cannot tell.
    virtual RefPtr<Ref> currentFrame(Node& target) const;
    virtual void restoreFrame(Node& target, Ref* frame) const;

    // When set, a run that ends or is stopped puts back what the target
    // showed before it started; when clear, the last frame stays.
    void setRestoreOriginalFrame(bool restore) { restoreOriginalFrame_ = restore; }
    bool getRestoreOriginalFrame() const { return restoreOriginalFrame_; }

private:
    bool restoreOriginalFrame_ = false;
};

class Animate : public ActionInterval {
public:
    // Null or frameless animations are refused (null result).
    static Animate* create(Animation* animation, float duration);
    bool init(Animation* animation, float duration);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    Animation* getAnimation() const { return animation_.get(); }

private:
    RefPtr<Animation> animation_;
    RefPtr<Ref> originalFrame_;
    std::size_t shown_ = 0;
    bool anyShown_ = false;
};

}  // namespace engine
