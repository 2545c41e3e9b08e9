/*
 * Forwards to whichever bridge is current at the moment of the call and keeps no state.
 */
#include "platform/Twitter.h"

#include "platform/PlatformBridge.h"

namespace wendle::twitter {

void Twitter::tweet(const std::string& message, const std::string& imagePath,
                    const std::function<void(int)>& callback) {
    PlatformBridge::current().tweet(message, imagePath, callback);
}

}  // namespace wendle::twitter
