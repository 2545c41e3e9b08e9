/*
 * Shows a wheel that is turned by a drag in the right half of the window or by the button on its
 * hub, and pays what the pointer rests on. Both inputs end in startSpin, which takes a ticket and
 * marks the spin as paid; from then on update steps the physics each frame, copies its rotation to
 * the picture and calls givePrize when a stop is reported. The multiplier carries over from one
 * spin to the next. The wheel must be built before its labels, because they are its children and
 * take their measurements from its picture.
 */
#include "minigames/wheel/SpinTheWheelScene.h"

#include "engine/actions/InstantActions.h"
#include "engine/base/Random.h"
#include "engine/input/Touch.h"
#include "engine/scene/Sprite.h"
#include "framework/GameFonts.h"
#include "minigames/MiniGameScreen.h"
#include "minigames/WinPopupMessage.h"
#include "platform/GWScreenSize.h"
#include "platform/LocalizedString.h"
#include "shell/GWPlatformCalls.h"
#include "shell/GWUserData.h"
#include "shell/GWUserDataSave.h"
#include "shell/HeaderBar.h"
#include "widgets/GWButton.h"
#include "widgets/OVLabel.h"
#include "widgets/KeyboardFocus.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>

namespace {

using GWHelperFunctions::dynamicSize;

constexpr const char* PRINT_NAME = "wheel";
constexpr float WHEEL_CENTRE_X = 0.34140625f;
// The frame sits this share of the window height below the wheel centre.
constexpr float HOLDER_DROP = 0.025f;
// Shares of the wheel's diameter, not of its radius: 0.35 puts a label's centre 70 % of the way
// from hub to rim.
constexpr float LABEL_RADIUS = 0.35f;
// A segment label is shrunk (never grown) to keep within this share of the diameter along its
// radius, clear of the hub and the rim, and within its wedge at its inner end, clear of its
// neighbours. Digits fill about half of a label's line height.
constexpr float LABEL_LENGTH = 0.17f;
constexpr float LABEL_WEDGE_FILL = 0.8f;
constexpr float GLYPH_SHARE_OF_LINE = 0.53f;

// Takes the tightest of three limits. With a diameter of 1000 and a label of 200 by 60, the length
// allows 170 / 200 = 0.85; the inner end lies at radius 265, where the wedge is about 52 wide,
// which allows 0.8 × 52 / (0.53 × 60), about 1.3. The result is 0.85.
float fittedLabelScale(const engine::Size& label, float diameter) {
    // An empty label has nothing to fit and would divide by zero below.
    if (label.width <= 0 || label.height <= 0) return 1.f;
    const float innerRadius = (LABEL_RADIUS - LABEL_LENGTH / 2) * diameter;
    const float wedge =
        2.f * innerRadius * std::tan(SpinTheWheelPhysics::HALF_SEGMENT * static_cast<float>(M_PI) / 180.f);
    const float byLength = LABEL_LENGTH * diameter / label.width;
    const float byWedge = LABEL_WEDGE_FILL * wedge / (GLYPH_SHARE_OF_LINE * label.height);
    return std::min({1.f, byLength, byWedge});
}

}  // namespace

using MiniGameScreen::hasTicket;
using MiniGameScreen::playSound;
using MiniGameScreen::windowSize;

SpinTheWheelScene* SpinTheWheelScene::create() { return engine::createAutoreleased<SpinTheWheelScene>(); }

// Does by hand what a create function does, so that init receives true. A scene that fails to
// initialise is deleted here; a good one goes to the autorelease pool, so the caller has to retain
// it or hand it to an owner.
SpinTheWheelScene* SpinTheWheelScene::createWithAltValues() {
    auto* scene = new SpinTheWheelScene();
    if (scene->init(true)) {
        scene->autorelease();
        return scene;
    }
    delete scene;
    return nullptr;
}

bool SpinTheWheelScene::init(bool alternateValues) {
    if (!initMiniGame(SCENE_NAME, PRINT_NAME)) return false;
    // Must be set before buildSegmentLabels, which reads it to choose between pictures and text.
    altValues = alternateValues;
    physics.speeds = SpinTheWheelSpeeds{dynamicSize(35), dynamicSize(275)};
    flickSpeed = dynamicSize(175);
    flickGain = dynamicSize(30);

    const engine::Size window = windowSize();
    const engine::Vec2 centre(WHEEL_CENTRE_X * window.width, 0.5f * window.height);
    engine::Sprite* background = engine::Sprite::createOrEmpty("background.png");
    background->setPosition(window.width / 2, window.height / 2);
    addChild(background);
    buildWheel(centre);
    buildButtons(centre);
    if (!buildSegmentLabels()) return false;

    if (!addBars()) return false;

    // lrand48 is never negative, so the index is 0 to 31. A start of 3 turns the wheel to 39.375°,
    // where segmentAt gives 28: segments pass the pointer in descending order as the rotation
    // grows. The silent turn also leaves 5.625° in the tick counter, so the first tick falls due
    // when a segment border reaches the pointer.
    const int start = static_cast<int>(lrand48() % NUMBER_OF_WHEEL_SEGMENTS);
    rotateWheel(SpinTheWheelPhysics::segmentCentre(start), false);

    listenToTouches();
    // From the keyboard the focus starts on the middle button.
    keyboard->setFirstTarget(middleButton);

    if (!addWinPopup()) return false;
    scheduleUpdate();
    return true;
}

void SpinTheWheelScene::buildWheel(const engine::Vec2& centre) {
    const engine::Vec2 holderPosition(centre.x, centre.y - HOLDER_DROP * windowSize().height);
    for (int side = 0; side < 2; ++side) {
        engine::Sprite* holder = engine::Sprite::createOrEmpty("wheel_goldHolder.png");
        // The left half is the mirrored picture anchored at its right edge, so both halves meet at
        // holderPosition.
        holder->setAnchorPoint(engine::Vec2(side == 0 ? 1.f : 0.f, 0.5f));
        holder->setFlippedX(side == 0);
        holder->setPosition(holderPosition);
        addChild(holder);
    }
    wheel = engine::Sprite::createOrEmpty("wheel_wheel.png");
    // The hub is the middle of the half picture's right edge. The picture's height is therefore
    // the full diameter, which the labels rely on.
    wheel->setAnchorPoint(engine::Vec2(1.f, 0.5f));
    wheel->setPosition(centre);
    addChild(wheel);
    // The picture is the left half; its twin turned half a turn completes the disc and turns with it.
    engine::Sprite* otherHalf = engine::Sprite::createOrEmpty("wheel_wheel.png");
    otherHalf->setAnchorPoint(engine::Vec2(1.f, 0.5f));
    otherHalf->setRotation(180.f);
    otherHalf->setPosition(wheel->getContentSize().width, 0.5f * wheel->getContentSize().height);
    wheel->addChild(otherHalf);

    engine::Sprite* pointer = engine::Sprite::createOrEmpty("wheel_winnerHolder.png");
    pointer->setAnchorPoint(engine::Vec2(0.f, 0.5f));
    pointer->setPosition(centre.x - 0.01f * wheel->getContentSize().height, centre.y);
    addChild(pointer);
}

void SpinTheWheelScene::buildButtons(const engine::Vec2& centre) {
    middleButton =
        GWButton::create(engine::CallFunc::create([this] { onMiddleButtonPressed(); }), "wheel_middleZone.png", "");
    if (middleButton != nullptr) {
        middleButton->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        middleButton->setPosition(centre);
        addChild(middleButton);
        // The label exists only together with the button and may stay null, so startSpin tests it
        // before use.
        multiplierLabel = MiniGameScreen::centredLabel("", GameFonts::defaultFont(), 60, 3);
        if (multiplierLabel != nullptr) {
            const engine::Size size = middleButton->getButtonSize();
            multiplierLabel->setVisible(false);
            multiplierLabel->setPosition(0.625f * size.width, 0.285f * size.height);
            middleButton->getButtonView()->addChild(multiplierLabel);
        }
    }

    addBackButton();
}

// Places one node per segment in the wheel's own coordinates, so they turn with it. A null node
// makes init fail, which lets givePrize and stopHighlight index segmentLabels without a null test.
bool SpinTheWheelScene::buildSegmentLabels() {
    const float diameter = wheel->getContentSize().height;
    const float radius = LABEL_RADIUS * diameter;
    const SpinTheWheelPrize* table = getPrizeTable();
    for (int i = 0; i < NUMBER_OF_WHEEL_SEGMENTS; ++i) {
        engine::Node* node = nullptr;
        if (altValues) {
            node = engine::Sprite::createOrEmpty(table[i].text);
        } else if (OVLabel* label =
                       MiniGameScreen::centredLabel(LocalizedString(table[i].text), GameFonts::defaultFont(), 42, 1)) {
            label->setAdditionalKerning(static_cast<float>(GameFonts::scaledFontSize(-3)));
            label->setScale(fittedLabelScale(label->getContentSize(), diameter));
            node = label;
        }
        if (node == nullptr) return false;
        const float theta = SpinTheWheelPhysics::segmentCentre(i);
        const float radians = theta * static_cast<float>(M_PI) / 180.f;
        node->setRotation(theta);
        // Angles run clockwise while y points up, hence the minus: segment 0, at 5.625°, sits just
        // below 3 o'clock. Using diameter / 2 for x assumes the half picture is half as wide as it
        // is high.
        node->setPosition(diameter / 2 + radius * std::cos(radians), diameter / 2 - radius * std::sin(radians));
        wheel->addChild(node);
        segmentLabels[i] = node;
    }
    return true;
}

void SpinTheWheelScene::rotateWheel(float degrees, bool beep) {
    const bool tick = physics.rotate(degrees);
    wheel->setRotation(physics.rotation);
    if (tick && beep) playSound(TICK_SOUND);
}

// Degrees counter-clockwise from 3 o'clock. Drags are followed only right of the window's middle,
// and the wheel's centre lies left of it, so the result stays between -90 and 90 and never meets
// atan2's jump at 180.
double SpinTheWheelScene::calculateAngleToTouch(const engine::Vec2& point) const {
    const double dy = dynamicSize(point.y - wheel->getPositionY());
    const double dx = dynamicSize(point.x - wheel->getPositionX());
    return std::atan2(dy, dx) * 180.0 / 3.14159265359;
}

bool SpinTheWheelScene::onTouchBegan(engine::Touch* touch) {
    // Without a ticket the touch is accepted but touching stays false, so the drag has no effect.
    if (!hasTicket()) return true;
    const engine::Vec2 location = touch->getLocation();
    if (physics.spinning || location.x <= windowSize().width / 2) return false;
    previousTouchAngle = calculateAngleToTouch(location);
    // Catching a coasting wheel stops it at once; the drag then sets the speed.
    physics.speed = 0;
    physics.touching = true;
    return true;
}

void SpinTheWheelScene::onTouchMoved(engine::Touch* touch) {
    if (!hasTicket()) return;
    const engine::Vec2 location = touch->getLocation();
    // Sliding into the left half counts as letting go. Later moves of the same touch are ignored
    // because touching is then false.
    if (location.x <= windowSize().width / 2) {
        onTouchEnded(touch);
        return;
    }
    if (!physics.touching) return;
    const double angle = calculateAngleToTouch(location);
    // A clockwise drag lowers the angle and gives a positive speed. With a gain of 30, moving from
    // 10° to 4° gives 180. Each frame the finger then rests, the physics damps this by a tenth, so
    // one frame later it is 162.
    physics.speed = static_cast<float>((previousTouchAngle - angle) * flickGain);
    previousTouchAngle = angle;
}

// Any accepted touch ends the blinking of the last prize while a ticket is left, even if it never
// turned the wheel. Speeds above the maximum are cut by the next physics step, once touching is
// false.
void SpinTheWheelScene::onTouchEnded(engine::Touch* /*touch*/) {
    if (prizeHighlighted && hasTicket()) stopHighlight();
    if (!physics.touching) return;
    // A weaker flick leaves the wheel coasting without a prize.
    if (std::fabs(physics.speed) > flickSpeed) startSpin(physics.speed);
    physics.touching = false;
}

void SpinTheWheelScene::onMiddleButtonPressed() {
    // Keeps a second press from taking another ticket during a paid spin.
    if (physics.spinning) return;
    std::uniform_int_distribution<int> speeds(static_cast<int>(dynamicSize(175)), static_cast<int>(dynamicSize(275)));
    startSpin(static_cast<float>(speeds(engine::randomEngine())));
}

void SpinTheWheelScene::startSpin(float speed) {
    if (prizeHighlighted && hasTicket()) stopHighlight();
    // Set before the ticket test, so a press without a ticket still lets the wheel coast. As
    // spinning stays false, that turn never reports a stop and pays nothing.
    physics.speed = speed;
    if (hasTicket()) {
        GWUserData::sharedUserData()->subtractTickets(1);
        physics.spinning = true;
        setBackButtonsEnabled(false);
        // After a chips or tickets prize the label is still blinking with the old factor; a
        // multiplier above 1 applies to this spin and stays visible.
        if (multiplier == 1 && multiplierLabel != nullptr) {
            multiplierLabel->stopAllActions();
            multiplierLabel->setVisible(false);
        }
        GWHelperFunctions::trackEvent("Spin Wheel");
    } else if (!physics.spinning) {
        HeaderBar::showOutOfTickets("Out of tickets!", "You need at least 1 lottery ticket to play again.");
    }
}

void SpinTheWheelScene::update(float dt) {
    const SpinTheWheelPhysics::Frame frame = physics.step(dt);
    wheel->setRotation(physics.rotation);
    if (frame.tick) playSound(TICK_SOUND);
    // A stop is reported once per paid spin: the speed is then zero and spinning is cleared below.
    if (!frame.stopped) return;
    givePrize();
    physics.spinning = false;
    setBackButtonsEnabled(true);
}

void SpinTheWheelScene::givePrize() {
    playSound(WIN_SOUND);
    const int segment = segmentUnderPointer();
    const SpinTheWheelPrize& prize = getPrizeTable()[segment];
    lastPrizeSegment = segment;
    MiniGameScreen::blinkForever(segmentLabels[segment], true);
    prizeHighlighted = true;

    // Worked out with the multiplier this spin was played with, before it changes below. At x4, a
    // segment worth 500 pays 2000 chips and a tickets segment 12 tickets.
    const SpinTheWheelAward award = awardFor(prize.value, multiplier);
    GWUserData* user = GWUserData::sharedUserData();
    if (award.chips > 0) {
        user->addChips(award.chips);
        user->trackChips(award.chips, CURRENCY_SOURCE_MINIGAMES);
        if (winPopup != nullptr) winPopup->show(WIN_MESSAGE_WINNER, award.chips);
        if (headerBar != nullptr) headerBar->displayWin(award.chips, HeaderBar::WIN_AMOUNT_DISPLAY_TIME);
    }
    if (prize.value == PRIZE_TICKETS) {
        user->addTickets(award.tickets);
        user->trackTickets(award.tickets, CURRENCY_SOURCE_MINIGAMES);
    }
    // Unlike a tickets prize, the refund is not tracked as income. The early return keeps the
    // doubled multiplier away from the reset below.
    if (prize.value == PRIZE_MULTIPLIER) {
        // The spin is refunded and the doubled multiplier waits for the next one.
        user->addTickets(award.tickets);
        multiplier = award.multiplier;
        if (multiplierLabel != nullptr) {
            char text[32];
            // The cap of 2^30 keeps this to at most 11 characters, "x1073741824".
            std::snprintf(text, sizeof text, "x%lld", static_cast<long long>(multiplier));
            multiplierLabel->setString(text);
            multiplierLabel->setVisible(true);
        }
        saveUserData();
        return;
    }
    if (award.resetsMultiplier) {
        MiniGameScreen::blinkForever(multiplierLabel, true);
        multiplier = award.multiplier;
        saveUserData();
    }
}

void SpinTheWheelScene::stopHighlight() {
    // A negative index means that no prize has been won yet.
    if (lastPrizeSegment >= 0) {
        segmentLabels[lastPrizeSegment]->stopAllActions();
        // A blink stopped halfway could otherwise leave the label faded.
        segmentLabels[lastPrizeSegment]->setOpacity(255);
    }
    prizeHighlighted = false;
}

// Locked by startSpin and released by update after the payout, so these buttons cannot leave the
// scene while a paid prize is due.
void SpinTheWheelScene::setBackButtonsEnabled(bool enabled) {
    if (headerBar != nullptr) headerBar->setBackButtonEnabled(enabled);
    if (backButton != nullptr) backButton->setEnabled(enabled);
}

std::string SpinTheWheelScene::describe() const {
    char text[160];
    std::snprintf(text, sizeof text, "rotation %.3f speed %.3f multiplier %lld segment %d spinning %d",
                  static_cast<double>(physics.rotation), static_cast<double>(physics.speed),
                  static_cast<long long>(multiplier), segmentUnderPointer(), physics.spinning ? 1 : 0);
    return text;
}
