/*
 * Keeps a fixed table of named slots, each pairing a scene pointer with the function that
 * describes it. The first attach under a name claims a free slot and registers one callback; the
 * callback reads the slot when called, so later attaches and detaches just change the slot's
 * contents.
 */
#include "minigames/MiniGamePrints.h"

#include "engine/host/ScriptPrints.h"

#include <cstring>

namespace MiniGamePrints {
namespace {

struct Slot {
    const char* name;
    const void* scene;
    Describe describe;
};

// One per mini-game; trivially destructible on purpose (see the header).
Slot slots[4] = {};

Slot* slotFor(const char* name, bool create) {
    for (Slot& slot : slots)
        if (slot.name != nullptr && std::strcmp(slot.name, name) == 0) return &slot;
    if (!create) return nullptr;
    for (Slot& slot : slots) {
        if (slot.name != nullptr) continue;
        // Kept as a bare pointer, so the name must live as long as the table, as a string literal
        // does.
        slot.name = name;
        engine::ScriptPrints::shared().add(
            name, [&slot] { return slot.scene != nullptr ? slot.describe(slot.scene) : std::string("none"); });
        return &slot;
    }
    return nullptr;
}

}  // namespace

void attach(const char* name, const void* scene, Describe describe) {
    if (Slot* slot = slotFor(name, true)) {
        slot->scene = scene;
        slot->describe = describe;
    }
}

void detach(const char* name, const void* scene) {
    Slot* slot = slotFor(name, false);
    // When a newer scene has attached under the same name, a late detach by the older one must
    // leave that entry alone.
    if (slot != nullptr && slot->scene == scene) slot->scene = nullptr;
}

}  // namespace MiniGamePrints
