/*
 * Exercises the cover's erased area as plain geometry, with no scene behind it. Coordinates run
 * from the middle of the cover, so a 100 by 100 cover ends at 50 on each side. A test erases discs
 * first and then asks about a point with a radius around it, which has to fit wholly inside the
 * erased area.
 */
#include "minigames/scratch/ScratchCoverMask.h"

#include <gtest/gtest.h>

namespace {

TEST(ScratchCoverMask, ADiscClearsAroundPointsWellInsideItOnly) {
    ScratchCoverMask mask(engine::Size(400, 200), 2);
    EXPECT_FALSE(mask.isErasedAround(engine::Vec2(0, 0), 0));
    mask.eraseDisc(engine::Vec2(10, 0), 20);
    // The disc spans x from -10 to 30, so 27 with 5 around it reaches 32 and fails. The point 17
    // above the disc's centre passes with 2 (19 of 20) and fails with 6 (23).
    const struct {
        engine::Vec2 point;
        float radius;
        bool erased;
    } cases[] = {
        {{10, 0}, 0, true},  {{10, 0}, 15, true},  {{25, 0}, 0, true},  {{27, 0}, 5, false},
        {{10, 17}, 2, true}, {{10, 17}, 6, false}, {{40, 0}, 0, false}, {{-15, 0}, 0, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(mask.isErasedAround(c.point, c.radius), c.erased)
            << c.point.x << "," << c.point.y << " r " << c.radius;
    EXPECT_GT(mask.erasedShare(), 0.0f);
}

TEST(ScratchCoverMask, DiscsAddUpAndClearingRestoresTheCover) {
    ScratchCoverMask mask(engine::Size(400, 200), 2);
    // Neither disc alone clears around the point between them; together they do.
    mask.eraseDisc(engine::Vec2(-8, 0), 10);
    // The first disc ends at x = 2, short of the 4 needed on the right.
    EXPECT_FALSE(mask.isErasedAround(engine::Vec2(0, 0), 4));
    mask.eraseDisc(engine::Vec2(8, 0), 10);
    EXPECT_TRUE(mask.isErasedAround(engine::Vec2(0, 0), 4));
    mask.clear();
    EXPECT_FALSE(mask.isErasedAround(engine::Vec2(0, 0), 0));
    EXPECT_EQ(mask.erasedShare(), 0.0f);
}

TEST(ScratchCoverMask, NothingOutsideTheCoverIsEverErased) {
    ScratchCoverMask mask(engine::Size(100, 100), 1);
    mask.eraseDisc(engine::Vec2(60, 0), 30);  // half off the right edge
    EXPECT_TRUE(mask.isErasedAround(engine::Vec2(45, 0), 3));
    EXPECT_FALSE(mask.isErasedAround(engine::Vec2(49, 0), 3));  // reaches past the edge
    // Within the disc, 10 from its centre, but past the cover's edge at 50.
    EXPECT_FALSE(mask.isErasedAround(engine::Vec2(70, 0), 0));
    mask.eraseDisc(engine::Vec2(1000, 1000), 50);  // far away: nothing, no crash
    ScratchCoverMask empty;
    empty.eraseDisc(engine::Vec2(), 10);
    EXPECT_FALSE(empty.isErasedAround(engine::Vec2(), 0));
}

}  // namespace
