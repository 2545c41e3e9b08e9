// Actions that finish at their first step: show, hide, set opacity, call a function, remove the target.
#pragma once

#include "engine/actions/Action.h"

#include <cstdint>
#include <functional>

namespace engine {

class Show : public ActionInstant {
public:
    static Show* create();
    bool init() { return true; }
    void update(float t) override;
};

class Hide : public ActionInstant {
public:
    static Hide* create();
    bool init() { return true; }
    void update(float t) override;
};

class SetOpacity : public ActionInstant {
public:
    static SetOpacity* create(std::uint8_t opacity);
    bool init(std::uint8_t opacity);
    void update(float t) override;

private:
    std::uint8_t opacity_ = 255;
};

// Calls a function. The function's captures are not retained by the action: whoever captures a node
// must keep it alive for as long as the call may happen.
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> function);
    bool init(std::function<void()> function);
    void update(float t) override;
    // Runs the function now, without a target or a frame step.
    void execute();

private:
    std::function<void()> function_;
};

// Removes the target from its parent (with cleanup by default).
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create(bool cleanup = true);
    bool init(bool cleanup);
    void update(float t) override;

private:
    bool cleanup_ = true;
};

}  // namespace engine
