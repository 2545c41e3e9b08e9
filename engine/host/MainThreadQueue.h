// A thread-safe queue of tasks for the main thread. Any thread may post; the Stage runs the tasks once
// per frame. Tasks posted while the queue runs wait for the next frame. A host that sleeps while
// nothing is due is woken by a post (setWakeUp).
#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class MainThreadQueue {
public:
    void post(std::function<void()> task);
    // Runs the tasks posted so far, in posting order; returns how many ran.
    std::size_t runPending();
    std::size_t pendingCount() const;
    void clear();
    // Called on the posting thread after every post (under the queue's lock: keep it short).
    void setWakeUp(std::function<void()> wakeUp);

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> tasks_;
    std::function<void()> wakeUp_;
};

}  // namespace engine
