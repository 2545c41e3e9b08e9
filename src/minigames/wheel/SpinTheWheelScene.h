// The lucky wheel's screen: a 32-segment wheel under a pointer at 3 o'clock, spun by a flick on
// the screen's right half or by the middle button. A spin costs one ticket; where the wheel
// settles is the prize (chips, three tickets, or a doubled multiplier for the next spin), which is
// credited, recorded, announced and saved. The motion itself lives in SpinTheWheelPhysics.
#pragma once

#include "minigames/MiniGameScene.h"
#include "minigames/wheel/SpinTheWheelPhysics.h"
#include "minigames/wheel/SpinTheWheelPrizes.h"

#include "engine/base/Geometry.h"

#include <cstdint>
#include <string>

namespace engine {
class Node;
class Sprite;
class Touch;
}  // namespace engine
class GWButton;
class OVLabel;

class SpinTheWheelScene : public MiniGameScene {
public:
    static constexpr const char* SCENE_NAME = "Spin The Wheel";
    static constexpr const char* TICK_SOUND = "slot_beep.wav";
    static constexpr const char* WIN_SOUND = "Win.wav";

    static SpinTheWheelScene* create();
    // Built with altPrizeData instead of prizeData.
    static SpinTheWheelScene* createWithAltValues();

    bool init() override { return init(false); }
    bool init(bool altValues);

    void rotateWheel(float degrees, bool beep);
    // A paid spin when a ticket is there; otherwise the wheel only coasts (and, unless a spin is
    // running, the out-of-tickets box opens).
    void startSpin(float speed);
    void givePrize();
    void update(float dt) override;
    double calculateAngleToTouch(const engine::Vec2& point) const;

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override { onTouchEnded(touch); }

    void onMiddleButtonPressed();

    // The segment under the pointer now.
    int segmentUnderPointer() const { return SpinTheWheelPhysics::segmentAt(physics.rotation); }
    const SpinTheWheelPrize* getPrizeTable() const { return altValues ? altPrizeData : prizeData; }
    // "rotation R speed S multiplier M segment N spinning 0|1", as `print wheel` answers.
    std::string describe() const override;

    const SpinTheWheelPhysics& getPhysics() const { return physics; }
    SpinTheWheelPhysics& getPhysics() { return physics; }
    std::int64_t getMultiplier() const { return multiplier; }
    bool isSpinning() const { return physics.spinning; }
    bool isPrizeHighlighted() const { return prizeHighlighted; }
    int getLastPrizeSegment() const { return lastPrizeSegment; }

    engine::Sprite* wheel = nullptr;
    // Labels for prizeData; the prize pictures for altPrizeData.
    engine::Node* segmentLabels[NUMBER_OF_WHEEL_SEGMENTS] = {};
    GWButton* middleButton = nullptr;
    OVLabel* multiplierLabel = nullptr;

protected:
    bool isLeavingBlocked() const override { return physics.spinning; }

private:
    void buildWheel(const engine::Vec2& centre);
    bool buildSegmentLabels();
    void buildButtons(const engine::Vec2& centre);
    void stopHighlight();
    void setBackButtonsEnabled(bool enabled);

    SpinTheWheelPhysics physics{SpinTheWheelSpeeds{0, 0}};
    float flickSpeed = 0;
    float flickGain = 0;
    double previousTouchAngle = 0;
    std::int64_t multiplier = 1;
    int lastPrizeSegment = -1;
    bool prizeHighlighted = false;
    bool altValues = false;
};
