// The one pending tweet callback: a new tweet replaces it (the old one is dropped, never called), a
// completion calls it once and empties it. Main thread only; no lock.
#pragma once

#include <functional>

class TweetCallbackSlot {
public:
    using Callback = std::function<void(int)>;

    void replace(Callback callback) { pending = std::move(callback); }
    // Calls and empties the stored callback; does nothing when none is stored.
    void complete(int result) {
        Callback callback = std::move(pending);
        pending = nullptr;
        if (callback) {
            callback(result);
        }
    }
    bool isPending() const { return static_cast<bool>(pending); }

private:
    Callback pending;
};
