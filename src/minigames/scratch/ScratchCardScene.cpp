/*
 * Runs the scratch card from deal to payout. A drag or a keyboard rub becomes a stroke of discs,
 * which go both into the stencil that cuts the visible cover and into a mask that the code can
 * query. The stroke also records which fields were entered and which checkpoints are clear, and
 * update reads those flags to detect the uncovered pair and pay once. The ready flag spans deal to
 * win, while paid marks that this card's ticket has been taken; both gate scratching.
 */
#include "minigames/scratch/ScratchCardScene.h"

#include "engine/actions/InstantActions.h"
#include "engine/input/Touch.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/DrawNode.h"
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

#include <cmath>
#include <cstdio>

namespace {

using GWHelperFunctions::dynamicSize;
using MiniGameScreen::hasTicket;
using MiniGameScreen::windowSize;

constexpr const char* PRINT_NAME = "card";
constexpr float CARD_CENTRE_Y = 0.485f;
// In field pitches, above and below the card's centre. The rows are thus 0.9 of a pitch apart, a
// little closer than the columns.
constexpr float ROW_OFFSET = 0.45f;
constexpr float LOGO_OFFSET = 0.4f;
// Side of a field's square as a share of the pitch. It leaves gaps of 0.2 pitch between columns
// and 0.1 between rows, where a stroke touches no field.
constexpr float FIELD_SQUARE = 0.8f;
// A field rubbed from the keyboard: strokes this share of the half square from the centre.
constexpr float RUB_ROW = 0.6f;
constexpr float RUB_REACH = 0.9f;
constexpr float CHECKPOINT_REACH = 0.75f;
// The mask's cells are this share of the brush radius: fine enough that a disc's edge is within
// a few points of the drawn one.
constexpr float MASK_CELL = 0.125f;
const engine::Color4F STENCIL_COLOUR(0, 0, 0, 1);
const engine::Color3B WHITE(255, 255, 255);
const engine::Color3B YELLOW(255, 255, 0);

engine::Sprite* addSprite(engine::Node* parent, const char* picture, const engine::Vec2& at) {
    engine::Sprite* sprite = engine::Sprite::createOrEmpty(picture);
    sprite->setPosition(at);
    parent->addChild(sprite);
    return sprite;
}

}  // namespace

ScratchCardScene* ScratchCardScene::create() { return engine::createAutoreleased<ScratchCardScene>(); }

bool ScratchCardScene::init() {
    if (!initMiniGame(SCENE_NAME, PRINT_NAME)) return false;
    // The brush radius and the pitch come before buildCard, which places the fields and sizes the
    // mask from them.
    brushRadius = dynamicSize(25);
    fieldPitch = dynamicSize(240);
    const engine::Size window = windowSize();
    cardCentre = engine::Vec2(0.5f * window.width, CARD_CENTRE_Y * window.height);

    addSprite(this, "background.png", engine::Vec2(window.width / 2, window.height / 2));
    buildCard();
    if (cover == nullptr) return false;
    addSprite(this, "luckyScratch_logo.png", engine::Vec2(cardCentre.x, cardCentre.y + LOGO_OFFSET * window.height));
    buildButtons();
    addBars();
    listenToTouches();
    // From the keyboard each field is a target of its own; pressing one rubs it free.
    keyboard->setExtraTargets([this] { return fieldTargets(); });
    // The address of a field's centre identifies its target, and fieldTargets passes the same
    // addresses.
    keyboard->setFirstTarget(&fieldCentres[0]);
    // Needs the labels, stencil and mask from buildCard, since dealing resets all three.
    initPrizes();
    if (!addWinPopup()) return false;
    scheduleUpdate();
    return true;
}

void ScratchCardScene::buildCard() {
    addSprite(this, "luckyScratch_holder.png", cardCentre);
    addSprite(this, "luckyScratch_underScratch.png", cardCentre);
    for (int field = 0; field < NUMBER_OF_SCRATCH_FIELDS; ++field) {
        // Columns come out as -1, 0 and 1, with fields 0 to 2 in the upper row. Field 5, for
        // example, lies one pitch right of the card's centre and 0.45 pitch below it.
        const float column = static_cast<float>(field % 3 - 1);
        const float row = field < 3 ? ROW_OFFSET : -ROW_OFFSET;
        fieldCentres[field] = cardCentre + engine::Vec2(column * fieldPitch, row * fieldPitch);
        OVLabel* label = OVLabel::createWithTTF(" ", AMOUNT_FONT, static_cast<float>(GameFonts::scaledFontSize(60)),
                                                engine::Size(), engine::TextHAlign::Left, engine::TextVAlign::Top);
        // The field stays playable without its label: the other methods check for null, and its
        // value is kept separately.
        if (label == nullptr) continue;
        label->enableOutline(engine::Color4B(0, 0, 0, 255), 2);
        label->setAdditionalKerning(-3);
        label->setPosition(fieldCentres[field]);
        addChild(label);
        fieldLabels[field] = label;
    }
    addSprite(this, "luckyScratch_waves.png", cardCentre);

    scratchMarks = engine::DrawNode::create();
    coverClip = engine::ClippingNode::create(scratchMarks);
    // Inverted, the clip draws the cover where the stencil has no disc, so each disc opens a hole.
    coverClip->setInverted(true);
    // Puts the stencil's origin at the card's centre; scratchAt and refreshCheckpoints subtract
    // cardCentre to match.
    coverClip->setPosition(cardCentre);
    addChild(coverClip);
    cover = engine::Sprite::create("luckyScratch_scratchZone.png");
    // Leaves cover null, which init takes as failure. The mask below needs the picture's size.
    if (cover == nullptr) return;
    coverClip->addChild(cover);
    // Its words are a picture of their own, one per language, scratched away with the cover.
    if (engine::Sprite* words = engine::Sprite::create("luckyScratch_scratchZoneWords.png")) coverClip->addChild(words);
    coverMask = ScratchCoverMask(cover->getContentSize(), MASK_CELL * brushRadius);

    addSprite(this, "luckyScratch_scratchZoneShadow.png", cardCentre);
    addSprite(this, "luckyScratch_dottedSection.png", cardCentre);
}

void ScratchCardScene::buildButtons() {
    addBackButton();
    scratchAgainButton = GWButton::create(engine::CallFunc::create([this] { onScratchAgainButtonPressed(); }),
                                          "luckyScratch_butt_ScratchAgain.png", "");
    if (scratchAgainButton == nullptr) return;
    scratchAgainButton->setPosition(cardCentre);
    scratchAgainButton->setVisible(false);
    addChild(scratchAgainButton);
    if (OVLabel* label =
            MiniGameScreen::centredLabel(LocalizedString(".SCRATCHAGAIN"), GameFonts::defaultFont(), 25, -1))
        scratchAgainButton->addChild(label);
}

void ScratchCardScene::initPrizes() {
    // Stencil and mask are cleared together, or the new card would look covered while counting as
    // scratched, or the reverse.
    scratchMarks->clear();
    coverMask.clear();
    const ScratchCardDeal deal = dealScratchCard();
    prize = deal.prize;
    for (int field = 0; field < NUMBER_OF_SCRATCH_FIELDS; ++field) {
        fieldValues[field] = deal.values[field];
        OVLabel* label = fieldLabels[field];
        if (label == nullptr) continue;
        label->setString(formatScratchAmount(fieldValues[field]));
        // Ends the blinking of the last win, which may have stopped at any opacity and, after a
        // clean scratch, left the text yellow.
        label->stopAllActions();
        label->setOpacity(255);
        label->setColor(WHITE);
    }
    ready = true;
    for (int field = 0; field < NUMBER_OF_SCRATCH_FIELDS; ++field) {
        fieldTouched[field] = false;
        for (bool& mark : fieldCheckpoints[field])
            mark = false;
    }
}

bool ScratchCardScene::onTouchBegan(engine::Touch* touch) {
    // Taken either way, so nothing behind the card hears it.
    if (!canScratch()) return true;
    // A stroke joins two points, so the first move needs the place where the finger came down.
    lastTouchPoint = touch->getLocation();
    return true;
}

void ScratchCardScene::onTouchMoved(engine::Touch* touch) {
    if (!canScratch()) return;
    const engine::Vec2 location = touch->getLocation();
    scratchStroke(lastTouchPoint, location);
    lastTouchPoint = location;
}

// Looking at paid first lets a player who spent the last ticket on this card finish it. A win
// clears ready, which blocks scratching until the next deal.
bool ScratchCardScene::canScratch() const { return ready && (paid || hasTicket()); }

// Walks the line in steps of about one unit and then charges the ticket if this card is still
// unpaid. It does not check canScratch itself, so callers must do that first.
void ScratchCardScene::scratchStroke(const engine::Vec2& from, const engine::Vec2& to) {
    const engine::Vec2 d = to - from;
    const int n = static_cast<int>(d.length());
    // Discs every int(R/2) + 1 samples and at both ends keep the stencil proportional to the stroke.
    const int spacing = static_cast<int>(0.5f * brushRadius);
    for (int i = 0, k = 0; i < n; ++i, ++k) {
        const engine::Vec2 p = from + d * (static_cast<float>(i) / static_cast<float>(n));
        // With a radius of 25 the spacing is 12: a disc falls at sample 0, then k reaches 13 at
        // sample 13 and again at 26. The last sample lies one step short of the end point, where
        // the next move's stroke begins.
        if (k > spacing || i == 0 || i == n - 1) {
            scratchAt(p);
            k = 0;
        }
        // Done for all samples, not just those with a disc, so that cutting a field's corner
        // between two discs still counts as touching it.
        markFields(p);
    }
    // Once per stroke is enough, as the mask no longer changes after the loop.
    refreshCheckpoints();
    // The ticket goes with the first stroke, not with the deal, so leaving an unscratched card
    // costs nothing.
    if (!paid) {
        GWHelperFunctions::trackEvent("Scratch Card");
        GWUserData::sharedUserData()->subtractTickets(1);
        paid = true;
    }
}

void ScratchCardScene::rubField(int field) {
    if (field < 0 || field >= NUMBER_OF_SCRATCH_FIELDS || !canScratch()) return;
    // Three strokes across the field, top to bottom, inside its own square so no other field is touched.
    const float half = 0.5f * FIELD_SQUARE * fieldPitch;
    // For a pitch of 240 the half square is 96, so the strokes run from 86.4 left to 86.4 right of
    // the centre, at heights 57.6, 0 and -57.6. The first may spend the last ticket; the other two
    // still run because nothing checks again between them.
    const engine::Vec2& centre = fieldCentres[field];
    for (float row : {RUB_ROW, 0.f, -RUB_ROW})
        scratchStroke(centre + engine::Vec2(-RUB_REACH * half, row * half), centre + engine::Vec2(RUB_REACH * half, row * half));
}

std::vector<KeyboardFocus::Target> ScratchCardScene::fieldTargets() {
    std::vector<KeyboardFocus::Target> targets;
    const float side = FIELD_SQUARE * fieldPitch;
    for (int field = 0; field < NUMBER_OF_SCRATCH_FIELDS; ++field) {
        // The targets are in world coordinates, so the corner is converted from the scene's own
        // space. A pitch of 240 gives a square of side 192.
        const engine::Vec2 corner = convertToWorldSpace(fieldCentres[field] - engine::Vec2(side / 2, side / 2));
        targets.push_back({&fieldCentres[field], nullptr, engine::Rect(corner, engine::Size(side, side)),
                           [this, field] { rubField(field); }});
    }
    return targets;
}

// The drawn disc and the erased one must share centre and radius, or what the player sees and what
// counts as uncovered would drift apart.
void ScratchCardScene::scratchAt(const engine::Vec2& point) {
    const engine::Vec2 q = point - cardCentre;
    scratchMarks->drawSolidCircle(q, brushRadius, DISC_SEGMENTS, STENCIL_COLOUR);
    coverMask.eraseDisc(q, brushRadius);
}

void ScratchCardScene::markFields(const engine::Vec2& point) {
    const float half = 0.5f * FIELD_SQUARE * fieldPitch;
    for (int field = 0; field < NUMBER_OF_SCRATCH_FIELDS; ++field) {
        const engine::Vec2 offset = point - fieldCentres[field];
        // Judged by the brush's centre, edges included. A disc whose rim reaches into a
        // neighbouring square does not touch that field, which matters for the clean bonus.
        if (std::fabs(offset.x) <= half && std::fabs(offset.y) <= half) fieldTouched[field] = true;
    }
}

// Points 0, 1 and 2 lie at the left, middle and right of the amount's text, the outer two half a
// radius inside its ends. A text 120 wide with a radius of 25 puts them at -47.5, 0 and 47.5.
// Without a label the width is 0, so the outer two change sides but stay 12.5 from the centre.
engine::Vec2 ScratchCardScene::checkpoint(int field, int which) const {
    const engine::Vec2& centre = fieldCentres[field];
    const OVLabel* label = fieldLabels[field];
    const float width = label != nullptr ? label->getContentSize().width * label->getScaleX() : 0.f;
    const float side = width / 2 - brushRadius / 2;
    return engine::Vec2(centre.x + static_cast<float>(which - 1) * side, centre.y);
}

// For a radius of 25 the clearance is 6.25: a disc centred 18.75 away still covers that small
// circle whole, since 18.75 + 6.25 = 25. A checkpoint once reached stays set until the next deal,
// so those already set are skipped.
void ScratchCardScene::refreshCheckpoints() {
    // A checkpoint counts once the cover is gone all around it, within the reach a brush stroke
    // passing 0.75 R from it clears.
    const float clearance = (1.f - CHECKPOINT_REACH) * brushRadius;
    for (int field = 0; field < NUMBER_OF_SCRATCH_FIELDS; ++field)
        for (int which = 0; which < CHECKPOINTS; ++which)
            if (!fieldCheckpoints[field][which])
                fieldCheckpoints[field][which] =
                    coverMask.isErasedAround(checkpoint(field, which) - cardCentre, clearance);
}

// All three points are required, so exposing one end of an amount does not reveal the field.
bool ScratchCardScene::isFieldUncovered(int field) const {
    return fieldCheckpoints[field][0] && fieldCheckpoints[field][1] && fieldCheckpoints[field][2];
}

void ScratchCardScene::update(float /*dt*/) {
    int pairs = 0, touched = 0;
    for (int field = 0; field < NUMBER_OF_SCRATCH_FIELDS; ++field) {
        if (isFieldUncovered(field) && fieldValues[field] == prize) ++pairs;
        if (fieldTouched[field]) ++touched;
    }
    // The prize amount is dealt to exactly two fields, so two matches mean the pair is found.
    // Testing ready keeps a finished card from paying again on the next frame.
    if (pairs != 2 || !ready) return;
    // Straight for the pair, touching no other field: yellow amounts and 10 % more.
    const bool clean = touched == 2;
    for (int field = 0; field < NUMBER_OF_SCRATCH_FIELDS; ++field) {
        if (fieldValues[field] != prize || fieldLabels[field] == nullptr) continue;
        MiniGameScreen::blinkForever(fieldLabels[field], false);
        if (clean) fieldLabels[field]->setColor(YELLOW);
    }
    // Raised after the loop, which finds the winning fields by comparing their values with the
    // prize before the bonus. A clean 1,000 pays 1,100.
    if (clean) prize = withCleanScratchBonus(prize);
    givePrize();
}

void ScratchCardScene::givePrize() {
    // Closes the card before anything is paid, so neither update nor a further stroke acts on it.
    ready = false;
    if (scratchAgainButton != nullptr) scratchAgainButton->setVisible(true);
    MiniGameScreen::playSound(WIN_SOUND);
    if (prize > 0) {
        GWUserData* user = GWUserData::sharedUserData();
        user->addChips(prize);
        user->trackChips(prize, CURRENCY_SOURCE_MINIGAMES);
        if (winPopup != nullptr) winPopup->show(WIN_MESSAGE_WINNER, prize);
        if (headerBar != nullptr) headerBar->displayWin(prize, HeaderBar::WIN_AMOUNT_DISPLAY_TIME);
    }
    // Comes after the chips are added, so the saved data includes the win.
    saveUserData();
}

void ScratchCardScene::onScratchAgainButtonPressed() {
    // Checked before anything is reset, so without a ticket the finished card and its button stay
    // as they are. No ticket is taken here: clearing paid makes the first stroke on the new card
    // take it.
    if (!hasTicket()) {
        HeaderBar::showOutOfTickets("Out of Tickets!", "You need at least 1 lottery ticket to play again.");
        return;
    }
    paid = false;
    scratchAgainButton->setVisible(false);
    initPrizes();
}

// Gives one line such as "values 5 10 ... prize 10 uncovered 010010 touched 010010 ready 0 paid
// 1", with the digits in field order. After a clean win the prize includes the bonus and so
// differs from the field values.
std::string ScratchCardScene::describe() const {
    std::string text = "values";
    for (std::int64_t value : fieldValues)
        text += " " + std::to_string(value);
    text += " prize " + std::to_string(prize) + " uncovered ";
    for (int field = 0; field < NUMBER_OF_SCRATCH_FIELDS; ++field)
        text += isFieldUncovered(field) ? '1' : '0';
    text += " touched ";
    for (bool touched : fieldTouched)
        text += touched ? '1' : '0';
    // The std::string is needed: adding a character to a plain literal would move the pointer
    // instead of appending.
    text += std::string(" ready ") + (ready ? '1' : '0') + " paid " + (paid ? '1' : '0');
    return text;
}
