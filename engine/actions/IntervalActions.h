// Actions that take time: moves, scales, fades, delay, jump, sequence and repeat-forever.
// Each reads its start values at its first step and lands exactly on its end values at t = 1.
#pragma once

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace engine {

// Moves the target in a straight line from where it is at the first step.
class MoveTo : public ActionInterval {
public:
    static MoveTo* create(float duration, const Vec2& position);
    bool init(float duration, const Vec2& position);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    Vec2 start_, end_;
};

// A move whose end is the start position plus `delta`.
class MoveBy : public MoveTo {
public:
    static MoveBy* create(float duration, const Vec2& delta);
    bool init(float duration, const Vec2& delta);
    void startWithTarget(Node* target) override;

private:
    Vec2 delta_;
};

class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    bool init(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float startX_ = 1.f, startY_ = 1.f, endX_ = 1.f, endY_ = 1.f;
};

class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, std::uint8_t opacity);
    bool init(float duration, std::uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    std::uint8_t start_ = 255, end_ = 255;
};

// FadeTo 255.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
};

// FadeTo 0.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
};

class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);
    bool init(float duration);
    bool onlyWaits() const override { return true; }
};

// Moves to `position` in `jumps` hops of `height`: y offset = height · 4f(1−f), f = frac(t · jumps).
class JumpTo : public ActionInterval {
public:
    static JumpTo* create(float duration, const Vec2& position, float height, int jumps);
    bool init(float duration, const Vec2& position, float height, int jumps);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Vec2 start_, end_;
    float height_ = 0.f;
    int jumps_ = 1;
};

// Runs its actions one after another; null entries are skipped. Duration = sum of the parts.
class Sequence : public ActionInterval {
public:
    static Sequence* create(std::initializer_list<FiniteTimeAction*> actions);
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    bool init(const std::vector<FiniteTimeAction*>& actions);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    // Until the end of a delay it is in; 0 in any other part.
    float secondsUntilChange() const override;

private:
    std::vector<RefPtr<FiniteTimeAction>> actions_;
    std::size_t current_ = 0;
    bool currentStarted_ = false;
    float currentStart_ = 0.f;
};

// Restarts its action whenever it ends, carrying over the excess time. Never done.
class RepeatForever : public Action {
public:
    static RepeatForever* create(ActionInterval* action);
    bool init(ActionInterval* action);
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return false; }
    void stop() override;
    float secondsUntilChange() const override { return inner_->secondsUntilChange(); }

private:
    RefPtr<ActionInterval> inner_;
};

}  // namespace engine
