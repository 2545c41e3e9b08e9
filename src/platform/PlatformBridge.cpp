/*
 * Owns the one bridge in a function-local static, filled with the desktop bridge when current()
 * finds it empty.
 */
#include "platform/PlatformBridge.h"

#include "platform/DesktopPlatformBridge.h"

namespace {

std::unique_ptr<PlatformBridge>& installed() {
    static std::unique_ptr<PlatformBridge> bridge;
    return bridge;
}

}  // namespace

PlatformBridge& PlatformBridge::current() {
    std::unique_ptr<PlatformBridge>& bridge = installed();
    if (!bridge) {
        bridge = std::make_unique<DesktopPlatformBridge>();
    }
    return *bridge;
}

// Destroys the previous bridge, so a reference obtained from current() must not be kept across
// this call.
void PlatformBridge::install(std::unique_ptr<PlatformBridge> bridge) { installed() = std::move(bridge); }
