// The platform side of the Twitter client: calls the Twitter class's static "tweet" and keeps the one
// pending completion callback, which the exported nativeCallback completes. Main thread only.
#pragma once

#include "platform/TweetCallbackSlot.h"

#include <functional>
#include <string>

namespace wendle::jni {

class TwitterAndroid {
public:
    // Replaces any pending callback (dropped, never called), then calls "tweet" with both texts.
    static void tweet(const std::string& message, const std::string& imagePath,
                      const std::function<void(int)>& callback);
    // Calls the stored callback once with the result and empties it; nothing when none is stored.
    static void onComplete(int result);

    static TweetCallbackSlot _currentCallback;
};

}  // namespace wendle::jni
