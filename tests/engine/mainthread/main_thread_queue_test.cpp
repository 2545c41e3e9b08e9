/*
 * Hands closures from worker threads to the main thread, first through a bare queue and then
 * through a running stage. In the first test four workers post while the main thread drains; in
 * the second a task posts another task and two frames are stepped by hand.
 */
#include "engine/host/MainThreadQueue.h"

#include "support/StageFixture.h"

#include <atomic>
#include <thread>
#include <vector>

using namespace engine;

namespace {

TEST(MainThreadQueue, TasksFromWorkersRunOnTheDrainingThreadInPostingOrder) {
    MainThreadQueue queue;
    const std::thread::id mainThread = std::this_thread::get_id();
    constexpr int WORKERS = 4, TASKS = 500;
    std::vector<std::vector<int>> seen(WORKERS);
    std::atomic<int> offMain{0};
    std::vector<std::thread> workers;
    for (int w = 0; w < WORKERS; ++w)
        workers.emplace_back([&, w] {
            for (int i = 0; i < TASKS; ++i)
                queue.post([&, w, i] {
                    if (std::this_thread::get_id() != mainThread) ++offMain;
                    seen[w].push_back(i);
                });
        });
    std::size_t ran = 0;
    std::atomic<bool> done{false};
    // Joining happens on a thread of its own so that the main thread can drain while the workers
    // still post.
    std::thread joiner([&] {
        for (auto& t : workers)
            t.join();
        done = true;
    });
    while (!done)
        ran += queue.runPending();
    joiner.join();
    // Tasks posted between the last drain and the change of done are still queued; this pass
    // completes the 4 * 500 = 2000.
    ran += queue.runPending();
    EXPECT_EQ(ran, static_cast<std::size_t>(WORKERS * TASKS));
    EXPECT_EQ(offMain, 0);
    for (const auto& perWorker : seen) {
        ASSERT_EQ(perWorker.size(), static_cast<std::size_t>(TASKS));
        for (int i = 0; i < TASKS; ++i)
            EXPECT_EQ(perWorker[i], i);
    }
}

class StageQueue : public StageFixture {};

TEST_F(StageQueue, TaskPostedByATaskWaitsForTheNextFrame) {
    int frameOfInner = 0;
    std::thread worker([&] {
        stage().runOnMainThread(
            [&] { stage().runOnMainThread([&] { frameOfInner = static_cast<int>(stage().getFrameCount()); }); });
    });
    worker.join();
    frames(1);
    EXPECT_EQ(frameOfInner, 0);
    frames(1);
    EXPECT_EQ(frameOfInner, static_cast<int>(stage().getFrameCount()));
}

}  // namespace
