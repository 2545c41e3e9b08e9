/*
 * Builds a card from a shadow sprite, a card sprite and an optional overlay, and keeps the picture
 * in step with a face-up flag. init adds the shadow first, so the card sprite that onCardValuesSet
 * creates on its first call is drawn above it; later calls reuse that sprite. An animated turn is
 * a tagged scale sequence on both sprites, and stopFlip ends a running one before another side is
 * shown. The stored card scale is both the resting size and the size a turn returns to.
 */
#include "cards/CardView.h"

#include "cards/Card.h"
#include "cards/CardPictureNames.h"
#include "cards/ModuleCards.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/scene/SpriteFrameCache.h"

CardView* CardView::create() { return engine::createAutoreleased<CardView>(); }

bool CardView::init() {
    if (!GWView::init()) return false;
    // The art choice for the shadow is read once, here, while face and back follow it again at
    // each onCardValuesSet.
    shadowSprite = engine::Sprite::create(CardPictureNames::shadow(Card::m_UseAltCards));
    if (shadowSprite != nullptr) {
        shadowSprite->setVisible(shadowEnabled);
        addChild(shadowSprite);
    }
    return true;
}

void CardView::onCardValuesSet(int value, int suit, bool wild) {
    engine::SpriteFrameCache& pictures = engine::SpriteFrameCache::getInstance();
    // Both pictures are held from here on, so a turn can swap them without another lookup.
    facePicture = pictures.getPictureFrame(CardPictureNames::face(value, suit, Card::m_UseAltCards));
    backPicture = pictures.getPictureFrame(CardPictureNames::back(Card::m_UseAltCards));
    if (cardSprite != nullptr) {
        cardSprite->removeAllChildren();
    } else {
        // An empty sprite, so a missing picture draws nothing instead of leaving no sprite.
        cardSprite = engine::Sprite::create();
        cardSprite->setScale(cardScale);
        addChild(cardSprite);
    }
    showPicture(facePicture.get());
    // removeAllChildren above has dropped any earlier overlay, so the old pointer must not be used
    // again.
    wildOverlay = nullptr;
    if (wild && value != CARD_VALUE_JOKER) {
        wildOverlay = engine::Sprite::create(CardPictureNames::wild(suit, Card::m_UseAltCards));
        if (wildOverlay != nullptr) {
            // Anchor and position both sit at the lower-left corner, which lines the overlay up
            // with the corner of the card sprite.
            wildOverlay->setAnchorPoint(engine::Vec2(0, 0));
            wildOverlay->setPosition(0, 0);
            cardSprite->addChild(wildOverlay);
        }
    }
}

void CardView::onShowFace(bool newFaceUp, bool animated) {
    if (newFaceUp == faceUp) return;
    // The flag changes at once, while an animated picture follows at the middle of the turn. A
    // call made during a turn is therefore compared with the side being turned to.
    faceUp = newFaceUp;
    stopFlip();
    if (!animated || cardSprite == nullptr) {
        faceUp ? showFaceTexture() : showBackTexture();
        return;
    }
    const float t = getCardFlipTime();
    const float s = cardScale;
    // The side is captured by value, so the swap shows the side this turn was started for. The
    // view must outlive the action, which runs on its child sprite.
    auto* swap = engine::CallFunc::create([this, up = faceUp] { up ? showFaceTexture() : showBackTexture(); });
    // Just the width goes to 0; the height stays at s. At deal-speed index 0 each half takes 0.15
    // s, so the whole turn takes 0.3 s.
    auto* turn = engine::Sequence::create({engine::ScaleTo::create(t, 0, s), swap, engine::ScaleTo::create(t, s, s)});
    turn->setTag(FLIP_ACTION_TAG);
    cardSprite->runAction(turn);
    if (shadowSprite != nullptr) {
        // The shadow has no picture to change, and the swap takes no time, so both sprites stay in
        // step.
        auto* shadowTurn =
            engine::Sequence::create({engine::ScaleTo::create(t, 0, s), engine::ScaleTo::create(t, s, s)});
        shadowTurn->setTag(FLIP_ACTION_TAG);
        shadowSprite->runAction(shadowTurn);
    }
}

void CardView::stopFlip() {
    for (engine::Sprite* sprite : {cardSprite, shadowSprite}) {
        // Without a running turn the scale is left alone. A turn cut short can leave a sprite
        // narrowed down to nothing, so its full scale is put back.
        if (sprite == nullptr || sprite->getActionByTag(FLIP_ACTION_TAG) == nullptr) continue;
        sprite->stopActionByTag(FLIP_ACTION_TAG);
        sprite->setScale(cardScale);
    }
}

void CardView::showPicture(engine::SpriteFrame* picture) {
    // A missing picture leaves the sprite empty, as a null texture did.
    if (picture)
        cardSprite->setSpriteFrame(picture);
    else
        cardSprite->setTexture(nullptr);
}

void CardView::showSide(engine::SpriteFrame* picture, bool showWild) {
    if (cardSprite == nullptr) return;
    showPicture(picture);
    // The overlay is a child of the card sprite and would be drawn over the back as well if it
    // were not hidden.
    if (wildOverlay != nullptr) wildOverlay->setVisible(showWild);
}

void CardView::showFaceTexture() { showSide(facePicture.get(), true); }

void CardView::showBackTexture() { showSide(backPicture.get(), false); }

void CardView::setCardScale(float scale) {
    cardScale = scale;
    // A card sprite that does not exist yet takes the stored scale when onCardValuesSet creates
    // it.
    for (engine::Sprite* sprite : {cardSprite, shadowSprite})
        if (sprite != nullptr) sprite->setScale(scale);
}

engine::Rect CardView::getCardBounds() const {
    if (cardSprite == nullptr) return {};
    // The sprite's box is in this view's coordinates, and the view's own transform carries it one
    // level up.
    return getNodeToParentTransform().apply(cardSprite->getBoundingBox());
}

void CardView::setShadowEnabled(bool enabled) {
    shadowEnabled = enabled;
    if (shadowSprite != nullptr) shadowSprite->setVisible(enabled);
}

float CardView::getCardFlipTime() const {
    // This is the time for half a turn: index 2 gives 0.05 s, so 0.1 s in all.
    return FLIP_TIME_AT_NORMAL_SPEED / static_cast<float>(ModuleCards::registeredDealSpeedIndex() + 1);
}
