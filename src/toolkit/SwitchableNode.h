// A scene-graph node with the enabled and paused flags that game objects
// and systems share. Pausing here is the object's own flag: it stands in for
// the node's pause and does not stop the node's actions or updates.
#pragma once

#include "engine/scene/Node.h"

class SwitchableNode : public engine::Node {
public:
    virtual bool isEnabled() const { return enabled; }
    virtual void setEnabled(bool value) { enabled = value; }
    virtual void enable() { setEnabled(true); }
    virtual void disable() { setEnabled(false); }
    virtual bool toggleEnabled() {
        setEnabled(!isEnabled());
        return isEnabled();
    }

    virtual bool isPaused() const { return paused; }
    virtual void setPaused(bool value) { paused = value; }
    void pause() override { setPaused(true); }
    void resume() override { setPaused(false); }
    virtual void unpause() { setPaused(false); }
    virtual bool togglePaused() {
        setPaused(!isPaused());
        return isPaused();
    }

private:
    bool enabled = true;
    bool paused = false;
};
