/*
 * Keeps the one bridge in a function-local static, which current() fills with the desktop bridge
 * whenever it is empty, and supplies the locale lookup that a bridge inherits unless it overrides
 * it.
 */
#include "platform/PlatformBridge.h"

#include "platform/DesktopPlatformBridge.h"

#include <cstdlib>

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

void PlatformBridge::install(std::unique_ptr<PlatformBridge> bridge) { installed() = std::move(bridge); }

std::string PlatformBridge::systemLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // A variable that is set but empty is passed over, so an empty LC_ALL still lets LANG
        // decide.
        if (value != nullptr && *value != '\0') return value;
    }
    return "";
}
