// Waiting in tests for work that finishes on another thread and reports through the main-thread queue:
// steps the engine's Stage (which runs the queued tasks) until a condition holds or ten seconds pass.
#pragma once

#include "engine/host/Stage.h"

#include <chrono>
#include <functional>
#include <thread>

// One frame of about 16 ms, with a short pause so other threads get to run.
inline void stepFrame() {
    engine::Stage::getInstance().step(0.016f);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

// True once `done` holds; false after ten seconds.
inline bool stepUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        stepFrame();
    }
    return true;
}
