#include "minigames/wheel/SpinTheWheelScene.h"

#include "audio/AudioManager.h"
#include "engine/actions/Easing.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Random.h"
#include "engine/host/ScriptPrints.h"
#include "engine/host/Stage.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/input/Touch.h"
#include "engine/scene/Sprite.h"
#include "framework/GWSceneManager.h"
#include "framework/GameFonts.h"
#include "minigames/WinPopupMessage.h"
#include "platform/GWPlatformCalls.h"
#include "platform/GWScreenSize.h"
#include "platform/LocalizedString.h"
#include "shell/GWUserData.h"
#include "shell/GWUserDataSave.h"
#include "shell/HeaderBar.h"
#include "shell/MainMenuScene.h"
#include "widgets/FooterBar.h"
#include "widgets/GWButton.h"
#include "widgets/GWMessageBox.h"
#include "widgets/OVLabel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>

namespace {

using GWHelperFunctions::dynamicSize;

constexpr const char* PRINT_NAME = "wheel";
constexpr float WHEEL_CENTRE_X = 0.34140625f;
constexpr float LABEL_RADIUS = 0.35f;
// A segment label is shrunk (never grown) to keep within this share of the diameter along its
// radius, clear of the hub and the rim, and within its wedge at its inner end, clear of its
// neighbours. Digits fill about half of a label's line height.
constexpr float LABEL_LENGTH = 0.17f;
constexpr float LABEL_WEDGE_FILL = 0.8f;
constexpr float GLYPH_SHARE_OF_LINE = 0.53f;
constexpr float MARGIN = 0.025f;
const engine::Color4B BLACK(0, 0, 0, 255);

// The wheel `print wheel` describes: the one built last, until it is cleared. The answer is
// registered once and reads this pointer, so no scene has to reach the print table as it dies
// (which may be after the table itself, at exit).
const SpinTheWheelScene* printedScene = nullptr;

void answerPrints(const SpinTheWheelScene* scene) {
    static const bool registered = [] {
        engine::ScriptPrints::shared().add(
            PRINT_NAME, [] { return printedScene ? printedScene->describe() : std::string("none"); });
        return true;
    }();
    (void)registered;
    printedScene = scene;
}

engine::Size windowSize() { return engine::Stage::getInstance().getWinSize(); }

bool hasTicket() { return GWUserData::sharedUserData()->tickets >= 1; }

void playSound(const char* file) {
    if (AudioManager* audio = AudioManager::getInstance()) audio->playSound(file);
}

OVLabel* outlinedLabel(const char* text, int size, float outline) {
    OVLabel* label = OVLabel::createWithTTF(text, GameFonts::defaultFont(),
                                            static_cast<float>(GameFonts::scaledFontSize(static_cast<float>(size))),
                                            engine::Size(), engine::TextHAlign::Center, engine::TextVAlign::Center);
    if (label == nullptr) return nullptr;
    label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    label->enableOutline(BLACK, outline);
    return label;
}

float fittedLabelScale(const engine::Size& label, float diameter) {
    if (label.width <= 0 || label.height <= 0) return 1.f;
    const float innerRadius = (LABEL_RADIUS - LABEL_LENGTH / 2) * diameter;
    const float wedge =
        2.f * innerRadius * std::tan(SpinTheWheelPhysics::HALF_SEGMENT * static_cast<float>(M_PI) / 180.f);
    const float byLength = LABEL_LENGTH * diameter / label.width;
    const float byWedge = LABEL_WEDGE_FILL * wedge / (GLYPH_SHARE_OF_LINE * label.height);
    return std::min({1.f, byLength, byWedge});
}

}  // namespace

SpinTheWheelScene* SpinTheWheelScene::create() { return engine::createAutoreleased<SpinTheWheelScene>(); }

SpinTheWheelScene* SpinTheWheelScene::createWithAltValues() {
    auto* scene = new SpinTheWheelScene();
    if (scene->init(true)) {
        scene->autorelease();
        return scene;
    }
    delete scene;
    return nullptr;
}

SpinTheWheelScene::~SpinTheWheelScene() {
    if (printedScene == this) printedScene = nullptr;
}

bool SpinTheWheelScene::init(bool alternateValues) {
    if (!GWScene::init()) return false;
    sceneName = SCENE_NAME;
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

    headerBar = HeaderBar::create();
    if (headerBar == nullptr) return false;
    headerBar->setPosition(0, window.height);
    headerBar->enableBackButton();
    addChild(headerBar);
    footerBar = FooterBar::create();
    if (footerBar != nullptr) {
        footerBar->setPosition(0, 0);
        footerBar->setMode(FOOTER_BAR_MODE_CORNER);
        addChild(footerBar);
    }

    const int start = static_cast<int>(lrand48() % NUMBER_OF_WHEEL_SEGMENTS);
    rotateWheel(SpinTheWheelPhysics::segmentCentre(start), false);

    touchListener = engine::TouchListener::create();
    touchListener->setSwallowTouches(true);
    touchListener->onTouchBegan = [this](engine::Touch* touch) { return onTouchBegan(touch); };
    touchListener->onTouchMoved = [this](engine::Touch* touch) { onTouchMoved(touch); };
    touchListener->onTouchEnded = [this](engine::Touch* touch) { onTouchEnded(touch); };
    touchListener->onTouchCancelled = [this](engine::Touch* touch) { onTouchCancelled(touch); };
    engine::EventDispatcher::getInstance().addListener(touchListener.get(), this);

    winPopup = WinPopupMessage::create();
    if (winPopup == nullptr) return false;
    winPopup->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    winPopup->setPosition(window.width / 2, window.height / 2);
    addChild(winPopup);
    scheduleUpdate();

    answerPrints(this);
    return true;
}

void SpinTheWheelScene::buildWheel(const engine::Vec2& centre) {
    const engine::Vec2 holderPosition(centre.x, centre.y - MARGIN * windowSize().height);
    for (int side = 0; side < 2; ++side) {
        engine::Sprite* holder = engine::Sprite::createOrEmpty("wheel_goldHolder.png");
        holder->setAnchorPoint(engine::Vec2(side == 0 ? 1.f : 0.f, 0.5f));
        holder->setFlippedX(side == 0);
        holder->setPosition(holderPosition);
        addChild(holder);
    }
    wheel = engine::Sprite::createOrEmpty("wheel_wheel.png");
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
        multiplierLabel = outlinedLabel("", 60, 3);
        if (multiplierLabel != nullptr) {
            const engine::Size size = middleButton->getButtonSize();
            multiplierLabel->setVisible(false);
            multiplierLabel->setPosition(0.625f * size.width, 0.285f * size.height);
            middleButton->getButtonView()->addChild(multiplierLabel);
        }
    }

    backButton = GWButton::create(engine::CallFunc::create([this] { onBackButtonPressed(); }),
                                  "miniGame_bottomSquareButtBlack.png", "");
    if (backButton != nullptr) {
        const engine::Size size = backButton->getButtonSize();
        const float margin = MARGIN * windowSize().height;
        backButton->setPosition(0.5f * size.width + margin, 0.5f * size.height + margin);
        addChild(backButton);
        if (OVLabel* label = outlinedLabel(LocalizedString(".BACK"), 25, -1)) backButton->addChild(label);
    }
}

bool SpinTheWheelScene::buildSegmentLabels() {
    const float diameter = wheel->getContentSize().height;
    const float radius = LABEL_RADIUS * diameter;
    const SpinTheWheelPrize* table = getPrizeTable();
    for (int i = 0; i < NUMBER_OF_WHEEL_SEGMENTS; ++i) {
        engine::Node* node = nullptr;
        if (altValues) {
            node = engine::Sprite::createOrEmpty(table[i].text);
        } else if (OVLabel* label = outlinedLabel(LocalizedString(table[i].text), 42, 1)) {
            label->setAdditionalKerning(static_cast<float>(GameFonts::scaledFontSize(-3)));
            label->setScale(fittedLabelScale(label->getContentSize(), diameter));
            node = label;
        }
        if (node == nullptr) return false;
        const float theta = SpinTheWheelPhysics::segmentCentre(i);
        const float radians = theta * static_cast<float>(M_PI) / 180.f;
        node->setRotation(theta);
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

double SpinTheWheelScene::calculateAngleToTouch(const engine::Vec2& point) const {
    const double dy = dynamicSize(point.y - wheel->getPositionY());
    const double dx = dynamicSize(point.x - wheel->getPositionX());
    return std::atan2(dy, dx) * 180.0 / 3.14159265359;
}

bool SpinTheWheelScene::onTouchBegan(engine::Touch* touch) {
    if (!hasTicket()) return true;
    const engine::Vec2 location = touch->getLocation();
    if (physics.spinning || location.x <= windowSize().width / 2) return false;
    previousTouchAngle = calculateAngleToTouch(location);
    physics.speed = 0;
    physics.touching = true;
    return true;
}

void SpinTheWheelScene::onTouchMoved(engine::Touch* touch) {
    if (!hasTicket()) return;
    const engine::Vec2 location = touch->getLocation();
    if (location.x <= windowSize().width / 2) {
        onTouchEnded(touch);
        return;
    }
    if (!physics.touching) return;
    const double angle = calculateAngleToTouch(location);
    physics.speed = static_cast<float>((previousTouchAngle - angle) * flickGain);
    previousTouchAngle = angle;
}

void SpinTheWheelScene::onTouchEnded(engine::Touch* /*touch*/) {
    if (prizeHighlighted && hasTicket()) stopHighlight();
    if (!physics.touching) return;
    // A weaker flick leaves the wheel coasting without a prize.
    if (std::fabs(physics.speed) > flickSpeed) startSpin(physics.speed);
    physics.touching = false;
}

void SpinTheWheelScene::onMiddleButtonPressed() {
    if (physics.spinning) return;
    std::uniform_int_distribution<int> speeds(static_cast<int>(dynamicSize(175)), static_cast<int>(dynamicSize(275)));
    startSpin(static_cast<float>(speeds(engine::randomEngine())));
}

void SpinTheWheelScene::startSpin(float speed) {
    if (prizeHighlighted && hasTicket()) stopHighlight();
    physics.speed = speed;
    if (hasTicket()) {
        GWUserData::sharedUserData()->subtractTickets(1);
        physics.spinning = true;
        setBackButtonsEnabled(false);
        if (multiplier == 1 && multiplierLabel != nullptr) {
            multiplierLabel->stopAllActions();
            multiplierLabel->setVisible(false);
        }
        GWHelperFunctions::trackEvent("Spin Wheel");
    } else if (!physics.spinning) {
        HeaderBar::showOutOfTickets("Out of tickets!", "You need at least 1 lottery\nticket to play again.");
    }
}

void SpinTheWheelScene::update(float dt) {
    const SpinTheWheelPhysics::Frame frame = physics.step(dt);
    wheel->setRotation(physics.rotation);
    if (frame.tick) playSound(TICK_SOUND);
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
    blink(segmentLabels[segment]);
    prizeHighlighted = true;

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
    if (prize.value == PRIZE_MULTIPLIER) {
        // The spin is refunded and the doubled multiplier waits for the next one.
        user->addTickets(award.tickets);
        multiplier = award.multiplier;
        if (multiplierLabel != nullptr) {
            char text[32];
            std::snprintf(text, sizeof text, "x%lld", static_cast<long long>(multiplier));
            multiplierLabel->setString(text);
            multiplierLabel->setVisible(true);
        }
        saveUserData();
        return;
    }
    if (award.resetsMultiplier) {
        blink(multiplierLabel);
        multiplier = award.multiplier;
        saveUserData();
    }
}

void SpinTheWheelScene::blink(engine::Node* node) const {
    if (node == nullptr) return;
    node->runAction(engine::RepeatForever::create(
        engine::Sequence::create({engine::EaseIn::create(engine::FadeOut::create(BLINK_HALF_TIME), 3.f),
                                  engine::EaseOut::create(engine::FadeIn::create(BLINK_HALF_TIME), 3.f)})));
}

void SpinTheWheelScene::stopHighlight() {
    if (lastPrizeSegment >= 0) {
        segmentLabels[lastPrizeSegment]->stopAllActions();
        segmentLabels[lastPrizeSegment]->setOpacity(255);
    }
    prizeHighlighted = false;
}

void SpinTheWheelScene::setBackButtonsEnabled(bool enabled) {
    if (headerBar != nullptr) headerBar->setBackButtonEnabled(enabled);
    if (backButton != nullptr) backButton->setEnabled(enabled);
}

void SpinTheWheelScene::goBack() { GWSceneManager::sharedSceneManager()->runScene(MainMenuScene::create()); }

void SpinTheWheelScene::onKeyReleased(int keyCode) {
    // The back key is the back button: not during a paid spin, not under a message box.
    if (keyCode != engine::KEY_BACK || physics.spinning || GWMessageBox::getCount() > 0) return;
    goBack();
}

void SpinTheWheelScene::clearScene() {
    if (isCleared()) return;
    if (touchListener) engine::EventDispatcher::getInstance().removeListener(touchListener.get());
    unscheduleUpdate();
    saveUserData();
    if (printedScene == this) printedScene = nullptr;
    GWScene::clearScene();
}

std::string SpinTheWheelScene::describe() const {
    char text[160];
    std::snprintf(text, sizeof text, "rotation %.3f speed %.3f multiplier %lld segment %d spinning %d",
                  static_cast<double>(physics.rotation), static_cast<double>(physics.speed),
                  static_cast<long long>(multiplier), segmentUnderPointer(), physics.spinning ? 1 : 0);
    return text;
}
