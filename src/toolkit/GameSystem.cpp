#include "toolkit/GameSystem.h"

bool GameSystem::init() {
    if (!Node::init()) return false;
    enabled = true;
    return true;
}

bool GameSystem::toggleEnabled() {
    setEnabled(!isEnabled());
    return isEnabled();
}

bool GameSystem::togglePaused() {
    setPaused(!isPaused());
    return isPaused();
}
