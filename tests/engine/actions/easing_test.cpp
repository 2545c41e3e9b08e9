/*
 * Checks the easing curves as plain functions, then the actions that apply them to an inner
 * action's progress. The curve tests need no scene; the action test runs two eased actions side by
 * side on separate nodes.
 */
#include "engine/actions/Easing.h"
#include "engine/actions/IntervalActions.h"

#include "ActionFixture.h"

#include <cmath>
#include <functional>
#include <numbers>

using namespace engine;

namespace {

TEST(Easing, CurvesAreExactAtBothEnds) {
    const std::function<float(float)> curves[] = {
        [](float t) { return easeIn(t, 2); },
        [](float t) { return easeIn(t, 3); },
        [](float t) { return easeIn(t, 4); },
        [](float t) { return easeOut(t, 2); },
        [](float t) { return easeOut(t, 3); },
        [](float t) { return easeOut(t, 4); },
        [](float t) { return easeElasticOut(t, 0.3f); },
    };
    for (const auto& curve : curves) {
        // Compared exactly, without a float tolerance, so that an eased action can start and land
        // on its precise values.
        EXPECT_EQ(curve(0.f), 0.f);
        EXPECT_EQ(curve(1.f), 1.f);
    }
    EXPECT_FLOAT_EQ(easeIn(0.5f, 2), 0.25f);
    EXPECT_FLOAT_EQ(easeOut(0.25f, 2), 0.5f);
    const float t = 0.2f, p = 0.3f;
    EXPECT_FLOAT_EQ(easeElasticOut(t, p),
                    std::pow(2.f, -10 * t) * std::sin((t - p / 4) * 2 * std::numbers::pi_v<float> / p) + 1);
    // At t = p/2 the sine is at its peak of 1, so the curve reaches 1 + 2^-1.5, about 1.35.
    EXPECT_GT(easeElasticOut(0.15f, p), 1.f) << "overshoots before settling";
}

class EasingActions : public ActionFixture {};

TEST_F(EasingActions, EaseRetimesItsInnerAction) {
    node->runAction(EaseIn::create(MoveTo::create(1.f, Vec2(100, 0)), 2));
    Node* other = Node::create();
    scene->addChild(other);
    other->runAction(EaseOut::create(ScaleTo::create(1.f, 3.f), 2));
    stage().step(0.25f);
    stage().step(0.25f);  // t = 0.25
    // EaseIn turns 0.25 into 0.0625, giving 6.25 of 100. EaseOut turns it into 0.5, halfway from
    // scale 1 to 3.
    EXPECT_FLOAT_EQ(node->getPositionX(), 6.25f);
    EXPECT_FLOAT_EQ(other->getScale(), 2.f);
    frames(3, 0.25f);
    EXPECT_EQ(node->getPositionX(), 100.f);
    EXPECT_EQ(other->getScaleY(), 3.f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(EaseElasticOut::create(nullptr), nullptr);
}

}  // namespace
