// The lucky scratch card's screen: six amounts in two rows of three under a cover that the finger
// rubs away. One amount is on the card twice; once both copies are uncovered the card pays it (10 %
// more when no other field was touched first), and a button offers the next card. A card costs one
// ticket, taken at its first rub. The cover is cut by discs in a clipping stencil; a mask of the
// same discs tells which parts of the cover are really gone.
#pragma once

#include "minigames/MiniGameScene.h"
#include "minigames/scratch/ScratchCardPrizes.h"
#include "minigames/scratch/ScratchCoverMask.h"

#include "engine/base/Geometry.h"
#include "widgets/KeyboardFocus.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class ClippingNode;
class DrawNode;
class Sprite;
class Touch;
}  // namespace engine
class GWButton;
class OVLabel;

class ScratchCardScene : public MiniGameScene {
public:
    static constexpr const char* SCENE_NAME = "Scratch Card";
    static constexpr const char* AMOUNT_FONT = "fonts/Pricedown.ttf";
    static constexpr const char* WIN_SOUND = "Win.wav";
    static constexpr float BLINK_HALF_TIME = 0.25f;
    static constexpr int DISC_SEGMENTS = 20;
    // Checkpoints: left, centre, right.
    static constexpr int CHECKPOINTS = 3;

    static ScratchCardScene* create();
    bool init() override;

    void initPrizes();
    void update(float dt) override;
    void givePrize();
    void onScratchAgainButtonPressed();

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    // Rubs the whole field free, as a finger going over it would (nothing once the card is paid out, or
    // on a fresh card without a ticket).
    void rubField(int field);
    void onTouchEnded(engine::Touch*) override {}
    void onTouchCancelled(engine::Touch*) override {}

    // A checkpoint of a field in screen coordinates (0 left, 1 centre, 2 right).
    engine::Vec2 checkpoint(int field, int which) const;
    // All three checkpoints of the field are rubbed free.
    bool isFieldUncovered(int field) const;
    // "values A B C D E F prize P uncovered 010010 touched 010010 ready 1 paid 1", as `print card`
    // answers.
    std::string describe() const override;

    std::int64_t getPrize() const { return prize; }
    std::int64_t getFieldValue(int field) const { return fieldValues[field]; }
    const engine::Vec2& getFieldCentre(int field) const { return fieldCentres[field]; }
    bool isReady() const { return ready; }
    bool isPaid() const { return paid; }
    bool isFieldTouched(int field) const { return fieldTouched[field]; }
    float getBrushRadius() const { return brushRadius; }
    float getFieldPitch() const { return fieldPitch; }
    const engine::Vec2& getCardCentre() const { return cardCentre; }
    const ScratchCoverMask& getCoverMask() const { return coverMask; }

    OVLabel* fieldLabels[NUMBER_OF_SCRATCH_FIELDS] = {};
    engine::Sprite* cover = nullptr;
    engine::ClippingNode* coverClip = nullptr;
    engine::DrawNode* scratchMarks = nullptr;
    GWButton* scratchAgainButton = nullptr;

private:
    void buildCard();
    void buildButtons();
    // One disc of the brush at a screen point, in the stencil and the mask.
    void scratchAt(const engine::Vec2& point);
    // Rubbing is allowed: a card is up, and paid or payable.
    bool canScratch() const;
    // The brush along a straight line (sampled once per point), then the checkpoints; the first
    // stroke on a fresh card takes its ticket.
    void scratchStroke(const engine::Vec2& from, const engine::Vec2& to);
    std::vector<KeyboardFocus::Target> fieldTargets();
    void markFields(const engine::Vec2& point);
    void refreshCheckpoints();
    void blink(engine::Node* node) const;

    std::int64_t prize = 0;
    std::int64_t fieldValues[NUMBER_OF_SCRATCH_FIELDS] = {};
    engine::Vec2 fieldCentres[NUMBER_OF_SCRATCH_FIELDS];
    engine::Vec2 cardCentre;
    float brushRadius = 0;
    float fieldPitch = 0;
    engine::Vec2 lastTouchPoint;
    bool ready = false;
    bool paid = false;
    bool fieldTouched[NUMBER_OF_SCRATCH_FIELDS] = {};
    bool fieldCheckpoints[NUMBER_OF_SCRATCH_FIELDS][CHECKPOINTS] = {};
    ScratchCoverMask coverMask;
};
