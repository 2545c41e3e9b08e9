// The game's Twitter client: hands a tweet to the platform bridge in use. Posting, accounts and the
// completion live on the platform side.
#pragma once

#include <functional>
#include <string>

namespace wendle::twitter {

class Twitter {
public:
    // The callback runs once on the main thread: 0 when posted, any other value when not. A second
    // tweet before the first completes replaces the first callback.
    static void tweet(const std::string& message, const std::string& imagePath,
                      const std::function<void(int)>& callback);
};

}  // namespace wendle::twitter
