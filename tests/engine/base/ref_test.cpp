/*
 * Checks reference counting with a probe type that counts its living instances. A created object
 * starts with one reference, which the autorelease pool gives up at drain(), so an object survives
 * only if someone else retained it.
 */
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Ref.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct Probe : Ref {
    static int alive;
    Probe() { ++alive; }
    ~Probe() override { --alive; }
    bool init(bool succeed) { return succeed; }
};
int Probe::alive = 0;

TEST(Ref, CreateAutoreleasesAndFailedInitDestroys) {
    AutoreleasePool& pool = AutoreleasePool::getInstance();
    // Empties the pool of earlier leftovers, so that the drain below affects only this test's
    // objects.
    pool.drain();
    EXPECT_EQ(createAutoreleased<Probe>(false), nullptr);
    EXPECT_EQ(Probe::alive, 0);

    Probe* kept = createAutoreleased<Probe>(true);
    Probe* dropped = createAutoreleased<Probe>(true);
    ASSERT_NE(kept, nullptr);
    EXPECT_TRUE(pool.contains(kept));
    kept->retain();
    // One reference is the pool's and one comes from the retain.
    EXPECT_EQ(kept->getReferenceCount(), 2u);
    pool.drain();
    EXPECT_EQ(Probe::alive, 1) << "the unretained object goes at the drain";
    EXPECT_FALSE(pool.contains(dropped));
    EXPECT_EQ(kept->getReferenceCount(), 1u);
    kept->release();
    EXPECT_EQ(Probe::alive, 0);
}

TEST(Ref, RefPtrHoldsOneReference) {
    Probe* raw = createAutoreleased<Probe>(true);
    {
        RefPtr<Probe> a(raw);
        RefPtr<Probe> b = a;
        // The pool, a and b hold one each.
        EXPECT_EQ(raw->getReferenceCount(), 3u);
        RefPtr<Probe> c = std::move(b);
        EXPECT_FALSE(b);
        // Moving hands b's reference to c, so the count stays at 3.
        EXPECT_EQ(raw->getReferenceCount(), 3u);
        AutoreleasePool::getInstance().drain();
        EXPECT_EQ(Probe::alive, 1);
        a.reset();
        // The drain took the pool's reference and the reset took a's, so only c is left, and it
        // lets go at the end of the block.
        EXPECT_EQ(raw->getReferenceCount(), 1u);
    }
    EXPECT_EQ(Probe::alive, 0);
}

}  // namespace
