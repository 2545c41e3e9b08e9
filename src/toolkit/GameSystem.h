// A node that runs one part of an action scene's logic at a depth (systems
// run in depth order). Like GameObject, pausing is its own flag, not the
// node's actions. Concrete systems say what one step does (tick).
#pragma once

#include "engine/scene/Node.h"

class GameSystem : public engine::Node {
public:
    bool init() override;

    virtual bool isEnabled() const { return enabled; }
    virtual void setEnabled(bool value) { enabled = value; }
    virtual void enable() { setEnabled(true); }
    virtual void disable() { setEnabled(false); }
    virtual bool toggleEnabled();

    virtual bool isPaused() const { return paused; }
    virtual void setPaused(bool value) { paused = value; }
    void pause() override { setPaused(true); }
    void resume() override { setPaused(false); }
    virtual void unpause() { setPaused(false); }
    virtual bool togglePaused();

    virtual int getDepth() const { return depth; }
    virtual void setDepth(int value) { depth = value; }

    // One step of the system's logic.
    virtual void tick(float seconds) = 0;

private:
    bool enabled = true;
    bool paused = false;
    int depth = 0;
};
