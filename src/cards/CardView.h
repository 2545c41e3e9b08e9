// Draws a card: the face or back sprite centred on the card, a shadow under
// it, and the wild overlay on a wild face. Turns the card over by narrowing it
// to an edge, changing the picture and widening it again, each half taking
// getCardFlipTime(). It holds no identity: the card tells it the values.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "framework/GWView.h"

class CardView : public GWView {
public:
    // Tag of the turn-over actions on the card and shadow sprites.
    static constexpr int FLIP_ACTION_TAG = 0x7ffffff4;
    static constexpr float FLIP_TIME_AT_NORMAL_SPEED = 0.15f;

    static CardView* create();
    bool init() override;

    // Loads the face and back pictures and shows the face, whatever isFaceUp()
    // says; a wild flag adds the overlay on a card that is not a joker.
    void onCardValuesSet(int value, int suit, bool wild);
    // Nothing when faceUp is the current state. A turn-over still running is
    // finished at once first, so the picture always matches isFaceUp().
    void onShowFace(bool faceUp, bool animated);
    bool isFaceUp() const { return faceUp; }
    void showFaceTexture();
    void showBackTexture();

    float getCardScale() const { return cardScale; }
    void setCardScale(float scale);
    // The card sprite's box in the card's (the controller's) coordinates; empty before any values.
    engine::Rect getCardBounds() const;
    engine::Size getScaledCardDimensions() const { return getCardBounds().size; }

    void enableShadow() { setShadowEnabled(true); }
    void disableShadow() { setShadowEnabled(false); }
    void toggleShadow() { setShadowEnabled(!shadowEnabled); }
    void setShadowEnabled(bool enabled);
    bool isShadowEnabled() const { return shadowEnabled; }

    // 0.15 s divided by (the cards module's deal-speed index + 1).
    float getCardFlipTime() const;

    engine::Sprite* getCardSprite() const { return cardSprite; }
    engine::Sprite* getShadowSprite() const { return shadowSprite; }
    engine::Sprite* getWildOverlay() const { return wildOverlay; }

private:
    void stopFlip();
    void showPicture(engine::SpriteFrame* picture);
    void showSide(engine::SpriteFrame* picture, bool showWild);

    engine::Sprite* cardSprite = nullptr;             // child, null until the first values
    engine::Sprite* shadowSprite = nullptr;           // child, null when the picture is missing
    engine::Sprite* wildOverlay = nullptr;            // child of cardSprite or null
    engine::RefPtr<engine::SpriteFrame> facePicture;  // from the cards' atlas page when on one
    engine::RefPtr<engine::SpriteFrame> backPicture;
    bool faceUp = true;
    float cardScale = 1.0f;
    bool shadowEnabled = false;
};
