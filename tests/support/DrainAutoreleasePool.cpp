// Linked into every suite that uses the engine: after each test the autorelease pool is drained, as the
// host drains it after each frame, so objects a test created and let go are freed (and leaks show).
#include "engine/base/AutoreleasePool.h"

#include <gtest/gtest.h>

namespace {

class DrainAfterEachTest final : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override { engine::AutoreleasePool::getInstance().drain(); }
};

const bool installed = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new DrainAfterEachTest);
    return true;
}();

}  // namespace
