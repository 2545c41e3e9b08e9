/*
 * Hands closures between threads through a mutex-guarded vector that is swapped out whole, so
 * tasks run and cleared ones are destroyed with the lock released.
 */
#include "engine/host/MainThreadQueue.h"

namespace engine {

void MainThreadQueue::post(std::function<void()> task) {
    if (!task) return;
    std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
    if (wakeUp_) wakeUp_();
}

void MainThreadQueue::setWakeUp(std::function<void()> wakeUp) {
    std::lock_guard lock(mutex_);
    wakeUp_ = std::move(wakeUp);
}

std::size_t MainThreadQueue::runPending() {
    std::vector<std::function<void()>> running;
    {
        std::lock_guard lock(mutex_);
        running.swap(tasks_);
    }
    for (auto& task : running)
        task();
    return running.size();
}

std::size_t MainThreadQueue::pendingCount() const {
    std::lock_guard lock(mutex_);
    return tasks_.size();
}

void MainThreadQueue::clear() {
    // Declared before the lock, so destroyed after it: a destructor run here may post again
    // without deadlocking.
    std::vector<std::function<void()>> dropped;
    std::lock_guard lock(mutex_);
    dropped.swap(tasks_);
}

}  // namespace engine
