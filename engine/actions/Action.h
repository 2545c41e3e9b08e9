// Action bases: Action (stepped once per frame by the ActionManager), FiniteTimeAction (has a
// duration), ActionInstant (finishes at its first step) and ActionInterval (progress 0..1 over time).
// An action object runs on one node at a time; composite actions drive their children through update().
#pragma once

#include "engine/base/Ref.h"

namespace engine {

class Node;

class Action : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    // Called at the action's first step: reads start values from the target.
    virtual void startWithTarget(Node* target);
    // Advances by dt seconds (the first step after a start counts as elapsed 0).
    virtual void step(float dt) = 0;
    // Applies progress t in 0..1 (t = 1 is the exact end state).
    virtual void update(float t);
    virtual bool isDone() const = 0;
    // Detaches from the target; called when finished or stopped.
    virtual void stop();
    // Game time before this action next changes anything (0: it may change something every frame), so
    // a host can sleep through a wait instead of stepping frames that draw nothing.
    virtual float secondsUntilChange() const { return 0.f; }

    Node* getTarget() const { return target_; }
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }

protected:
    Node* target_ = nullptr;

private:
    friend class ActionManager;
    int tag_ = INVALID_TAG;
    bool scheduled_ = false;  // run by the ActionManager right now
};

class FiniteTimeAction : public Action {
public:
    float getDuration() const { return duration_; }
    // Whether all it does is let its time pass (a delay), so a sequence knows when it next acts.
    virtual bool onlyWaits() const { return false; }

protected:
    void setDuration(float seconds) { duration_ = seconds > 0.f ? seconds : 0.f; }

private:
    float duration_ = 0.f;
};

class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return done_; }

private:
    bool done_ = false;
};

class ActionInterval : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    float getElapsed() const { return elapsed_; }
    // A waiting action has nothing to do until its time is up; others act every frame.
    float secondsUntilChange() const override;

protected:
    bool initWithDuration(float seconds);
    // Past its first step (which reads the start values at elapsed 0).
    bool hasStepped() const { return !firstStep_; }

private:
    float elapsed_ = 0.f;
    bool firstStep_ = true;
};

}  // namespace engine
