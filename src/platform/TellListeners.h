// Notifying a plain list of non-owned listener pointers, as the player record and the deals client do.
#pragma once

#include <algorithm>
#include <vector>

// Tells the listeners registered when the change happened, in registration order. A listener may add or
// remove listeners while it is told: one removed meanwhile is not told, one added waits for the next change.
template <typename Listener, typename Tell> void tellListeners(const std::vector<Listener*>& listeners, Tell tell) {
    for (Listener* listener : std::vector(listeners))
        if (std::find(listeners.begin(), listeners.end(), listener) != listeners.end()) tell(listener);
}
