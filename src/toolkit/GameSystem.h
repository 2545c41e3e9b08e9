// A node that runs one part of an action scene's logic at a depth (systems
// run in depth order). Like GameObject, pausing is its own flag, not the
// node's actions. Concrete systems say what one step does (tick).
#pragma once

#include "toolkit/SwitchableNode.h"

class GameSystem : public SwitchableNode {
public:
    // Also enables the system.
    bool init() override;

    virtual int getDepth() const { return depth; }
    virtual void setDepth(int value) { depth = value; }

    // One step of the system's logic.
    virtual void tick(float seconds) = 0;

private:
    int depth = 0;
};
