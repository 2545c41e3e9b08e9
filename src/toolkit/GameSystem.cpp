/*
 * Enables the system only once the node itself has initialised.
 */
#include "toolkit/GameSystem.h"

bool GameSystem::init() {
    if (!Node::init()) return false;
    setEnabled(true);
    return true;
}
