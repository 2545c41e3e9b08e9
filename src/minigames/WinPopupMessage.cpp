/*
 * Shows a result banner and times it with engine actions, one sequence on the popup and one on the
 * amount tab. init builds the parts once, with one hidden word picture per message type, and show
 * then swaps the visible picture, sets the tab's text and starts both sequences. The popup's
 * sequence ends in hide, whose own sequence ends in close. close restores the resting state, so
 * show begins with it and can interrupt a running display.
 */
#include "minigames/WinPopupMessage.h"

#include "audio/AudioManager.h"
#include "engine/actions/Easing.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Sprite.h"
#include "framework/GameFonts.h"
#include "platform/GWNumberFormat.h"
#include "widgets/OVLabel.h"
#include "platform/LocalizedString.h"

#include <algorithm>

// Indexed by message type, like the word table below. The empty entries belong to the two types
// that playSound sends to a sound group, so they are not played.
const char* const WinPopupMessage::POPUP_MESSAGE_SOUND_FILE_NAMES[NUMBER_OF_MESSAGE_TYPES] = {
    "playAgain.wav", "", "winner.wav", "", "winner.wav"};

const char* const WinPopupMessage::POPUP_MESSAGE_WORD_FILE_NAMES[NUMBER_OF_MESSAGE_TYPES] = {
    "textPlayAgain.png", "textSoClose.png", "textWinner.png", "textBigWin.png", "textWinner.png"};

namespace {

const char* const SO_CLOSE_GROUP = "So Close";
const char* const BIG_WIN_GROUP = "Big Win";
const char* const SO_CLOSE_SOUNDS[3] = {"aww1.wav", "aww2.wav", "aww3.wav"};
const char* const BIG_WIN_SOUNDS[3] = {"applause1.wav", "applause2.wav", "applause3.wav"};
const char* const AMOUNT_FONT = "fonts/OpenSans-Bold.ttf";
constexpr long long ABBREVIATE_FROM = 1000000;

}  // namespace

WinPopupMessage* WinPopupMessage::create() { return engine::createAutoreleased<WinPopupMessage>(); }

SoundGroup* WinPopupMessage::soundGroup(const char* name, const char* const (&members)[3]) {
    AudioManager* audio = AudioManager::getInstance();
    if (audio == nullptr) return nullptr;
    // A second popup finds the groups already registered under their names and shares them.
    if (SoundGroup* existing = audio->getSoundGroup(name)) return existing;
    return audio->addSoundGroup(name, {members[0], members[1], members[2]});
}

bool WinPopupMessage::init() {
    if (!engine::Node::init()) return false;
    currentMessage = -1;

    container = engine::ColorLayer::create(engine::Color4B(0, 0, 0, 0), 0, 0);
    container->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // Makes the layer honour its anchor when positioned, which the placement in setAnchorPoint and
    // setContentSize relies on.
    container->setIgnoreAnchorForPosition(false);
    addChild(container);

    shadow = engine::Sprite::createOrEmpty("promptWordHolderShadow.png");
    amountHolder = engine::Sprite::createOrEmpty("promptWinAmtHolder.png");
    wordHolder = engine::Sprite::createOrEmpty("promptWordHolder.png");
    // Added from back to front: the word holder comes last so that it covers the tucked tab.
    container->addChild(shadow);
    container->addChild(amountHolder);
    container->addChild(wordHolder);

    const engine::Size word = wordHolder->getContentSize();
    const engine::Size amount = amountHolder->getContentSize();
    const engine::Size shadowSize = shadow->getContentSize();
    // The height is the word holder plus the visible part of the tab. A 400 x 100 word holder with
    // a 300 x 80 tab gives 400 x 170, since 0.875 * 80 = 70.
    setContentSize(std::max(word.width, amount.width), word.height + TAB_SHOWN_FRACTION * amount.height);

    wordHolder->setAnchorPoint(engine::Vec2(0.5f, 0));
    wordHolder->setPosition(0.5f * container->getContentSize().width, TAB_SHOWN_FRACTION * amount.height);
    const engine::Vec2 wordAt = wordHolder->getPosition();

    // Top edge one tab height above the word holder's bottom: tucked out of sight behind it.
    amountHolder->setAnchorPoint(engine::Vec2(0.5f, 1));
    // With a tab 80 high the word holder's bottom is at 70, so the tab rests with its top at 150
    // and its bottom at 70. Sliding down by 70 puts the top at 80 and the bottom at 0, leaving 10
    // behind the holder.
    amountHolderRestPosition = engine::Vec2(wordAt.x, wordAt.y + amount.height);
    amountHolder->setPosition(amountHolderRestPosition);

    shadow->setPosition(wordAt.x - 0.01f * shadowSize.width, wordAt.y + 0.5f * word.height);

    for (int type = 0; type < NUMBER_OF_MESSAGE_TYPES; ++type) {
        engine::Sprite* sprite = engine::Sprite::createOrEmpty(POPUP_MESSAGE_WORD_FILE_NAMES[type]);
        sprite->setPosition(0.5f * word.width, 0.5f * word.height);
        sprite->setVisible(false);
        wordHolder->addChild(sprite);
        wordSprites[type] = sprite;
    }

    amountLabel = OVLabel::createWithTTF("$", AMOUNT_FONT, static_cast<float>(GameFonts::scaledFontSize(82)),
                                         engine::Size(), engine::TextHAlign::Center, engine::TextVAlign::Top);
    if (amountLabel) {
        amountLabel->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        amountLabel->setPosition(0.5f * amount.width, 0.5625f * amount.height);
        amountLabel->setTextColor(engine::Color4B(255, 255, 255, 255));
        amountHolder->addChild(amountLabel);
    }

    soCloseGroup = soundGroup(SO_CLOSE_GROUP, SO_CLOSE_SOUNDS);
    bigWinGroup = soundGroup(BIG_WIN_GROUP, BIG_WIN_SOUNDS);
    // playSound dereferences both groups without a check, so a popup lacking either must not
    // initialise.
    if (soCloseGroup == nullptr || bigWinGroup == nullptr) return false;

    setVisible(false);
    return true;
}

engine::Sprite* WinPopupMessage::getWordSprite(int type) const {
    return type >= 0 && type < NUMBER_OF_MESSAGE_TYPES ? wordSprites[type] : nullptr;
}

void WinPopupMessage::show(int type, std::int64_t amount) {
    // Negative types would index before the tables.
    if (type < 0 || type >= NUMBER_OF_MESSAGE_TYPES) return;
    // A display still running starts over from a tucked tab.
    close();

    // On the first show currentMessage is -1, for which getWordSprite gives null and nothing needs
    // hiding.
    if (engine::Sprite* showing = getWordSprite(currentMessage)) showing->setVisible(false);
    currentMessage = type;
    wordSprites[type]->setVisible(true);

    // Has to follow close, which sets the scale to 1; the elastic pop-in grows from zero.
    setScale(0);
    runAction(engine::Sequence::create({engine::EaseElasticOut::create(engine::ScaleTo::create(POP_IN_DURATION, 1.0f)),
                                        engine::DelayTime::create(HOLD_DURATION),
                                        engine::CallFunc::create([this] { hide(); })}));

    if (amount > 0) {
        char text[GWHelperFunctions::NUMBER_BUFFER_SIZE];
        // 999,999 is still written in full, and 1,000,000 is the first amount to be abbreviated.
        if (amount < ABBREVIATE_FROM)
            GWHelperFunctions::makeMoneyString(amount, text);
        else
            GWHelperFunctions::makeMoneyStringAbbr(amount, text);
        if (amountLabel) amountLabel->setString(text);
        // An earlier show without an amount may have left the tab hidden.
        amountHolder->setVisible(true);
    }
    const float slide = TAB_SHOWN_FRACTION * amountHolder->getContentSize().height;
    // The slide is relative, so it ends in the right place only because close has put the tab back
    // at its rest position. It starts 0.125 s into the pop-in and is over by 0.775 s.
    amountHolder->runAction(engine::Sequence::create(
        {engine::DelayTime::create(TAB_DELAY),
         engine::EaseOut::create(engine::MoveBy::create(TAB_SLIDE_DURATION, engine::Vec2(0, -slide)), 2)}));
    if (amount <= 0) amountHolder->setVisible(false);

    // Replaces the amount written above, so it has to come after that text is set.
    if (type == WIN_MESSAGE_NEW_TABLE && amountLabel) amountLabel->setString(LocalizedString("New Table"));

    setVisible(true);
    playSound(type);
}

void WinPopupMessage::playSound(int type) const {
    AudioManager* audio = AudioManager::getInstance();
    if (audio == nullptr) return;
    if (type == WIN_MESSAGE_SO_CLOSE)
        audio->playRandomSound(*soCloseGroup);
    else if (type == WIN_MESSAGE_BIG_WIN)
        audio->playRandomSound(*bigWinGroup);
    else
        audio->playSound(POPUP_MESSAGE_SOUND_FILE_NAMES[type], false);
}

// Stops the pop-in and hold first, so that an early call cannot leave a second hide pending or two
// scale actions competing. When the show sequence makes the call, 3 s have passed and closing
// follows at 3.375 s.
void WinPopupMessage::hide() {
    stopAllActions();
    amountHolder->stopAllActions();
    runAction(engine::Sequence::create({engine::EaseIn::create(engine::ScaleTo::create(LEAVE_DURATION, 0), 2),
                                        engine::CallFunc::create([this] { close(); })}));
}

void WinPopupMessage::close() {
    setVisible(false);
    stopAllActions();
    amountHolder->stopAllActions();
    // Without this reset, the next relative slide would start from the lowered position and carry
    // the tab further down.
    amountHolder->setPosition(amountHolderRestPosition);
    setScale(1.0f);
}

void WinPopupMessage::setAnchorPoint(const engine::Vec2& point) {
    if (container) {
        // The container takes the same anchor and sits at that share of the size, so it covers the
        // popup's own rectangle: 400 x 170 with anchor 0.5, 0.5 puts it at 200, 85. The null check
        // allows calls made before init has built it.
        container->setAnchorPoint(point);
        container->setPosition(getContentSize().width * point.x, getContentSize().height * point.y);
    }
    engine::Node::setAnchorPoint(point);
}

void WinPopupMessage::setContentSize(const engine::Size& size) { setContentSize(size.width, size.height); }

void WinPopupMessage::setContentSize(float width, float height) {
    if (width < 0 || height < 0) return;
    // Until init has created the container, the size goes to the node alone.
    if (container == nullptr) return engine::Node::setContentSize(engine::Size(width, height));
    container->setContentSize(engine::Size(width, height));
    engine::Node::setContentSize(container->getContentSize());
    container->setPosition(width * getAnchorPoint().x, height * getAnchorPoint().y);
}
