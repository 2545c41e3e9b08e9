// The helpers that need the running scene or the game module: the timed input block and the rounding
// to the ante.
#include "support/ShellFixture.h"
#include "widgets/GWGameHelpers.h"
#include "widgets/OVBlockLayerColor.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using GameHelpersTest = ShellFixture;

TEST_F(GameHelpersTest, BlockInputSwallowsTouchesAboveEverythingForItsTime) {
    scene->addChild(engine::Node::create(), 3);
    scene->addChild(engine::Node::create(), 20);
    // The highest child sits at 20 and the layer is expected at 30, ten above it. The node at 3
    // shows that the highest order counts.
    GWHelperFunctions::blockInput(0.5f);
    const auto layers = childrenOf<OVBlockLayerColor>(scene);
    ASSERT_EQ(layers.size(), 1u);
    EXPECT_EQ(layers[0]->getLocalZOrder(), 30);
    EXPECT_EQ(layers[0]->getOpacity(), 0);
    EXPECT_EQ(layers[0]->getContentSize(), stage().getWinSize());
    frames(20);  // 0.33 s
    EXPECT_EQ(childrenOf<OVBlockLayerColor>(scene).size(), 1u);
    // 35 frames in all, about 0.58 s, are past the half second, so the layer must have removed
    // itself.
    frames(15);
    EXPECT_TRUE(childrenOf<OVBlockLayerColor>(scene).empty());

    // Ten above this order would overflow an int, so the layer is expected to stop at INT_MAX.
    scene->addChild(engine::Node::create(), INT_MAX - 5);
    GWHelperFunctions::blockInput(0.1f);
    ASSERT_EQ(childrenOf<OVBlockLayerColor>(scene).size(), 1u);
    EXPECT_EQ(childrenOf<OVBlockLayerColor>(scene)[0]->getLocalZOrder(), INT_MAX);
}

TEST_F(GameHelpersTest, RoundDownToAnteTakesOffTheRemainder) {
    struct Case {
        long long ante;
        long long value;
        long long expected;
    };
    // The remainder follows the sign of the value: -30 at ante 25 leaves -5, which gives -25 and
    // not -50. LLONG_MIN with -1 is there because that division overflows in C++; an ante of zero
    // or below must return the value untouched.
    const Case cases[] = {
        {100, 250, 200},
        {100, 200, 200},
        {100, 99, 0},
        {25, -30, -25},
        {0, 1234, 1234},  // no ante: the value
        {-1, LLONG_MIN, LLONG_MIN},
    };
    GWModuleGame* game = GWModuleFramework::sharedFramework()->getGameModule();
    ASSERT_NE(game, nullptr);
    for (const Case& c : cases) {
        game->startGame(c.ante, 0, 0);  // this game module builds no table
        EXPECT_EQ(GWHelperFunctions::roundDownToAnte(c.value), c.expected) << c.ante << " " << c.value;
    }
    // The last case leaves an ante of -1 in the module, which is reached through the shared
    // framework.
    game->startGame(0, 0, 0);
}

}  // namespace
