// The animated banner that announces a result: a word picture on a holder and,
// sliding out below it, a tab with the amount won. It pops in, holds for two
// seconds, shrinks away and hides itself, playing a sound that fits the message.
// All timing runs as engine actions on the popup and the tab, so stepped
// frames drive it. It does not credit anything; callers do.
#pragma once

#include "engine/scene/Node.h"

#include <cstdint>

class OVLabel;
class SoundGroup;
namespace engine {
class ColorLayer;
class Sprite;
}  // namespace engine

enum eWinMessageType {
    WIN_MESSAGE_PLAY_AGAIN = 0,
    WIN_MESSAGE_SO_CLOSE = 1,
    WIN_MESSAGE_WINNER = 2,
    WIN_MESSAGE_BIG_WIN = 3,
    WIN_MESSAGE_NEW_TABLE = 4,
};

class WinPopupMessage : public engine::Node {
public:
    static constexpr int NUMBER_OF_MESSAGE_TYPES = 5;
    static constexpr float POP_IN_DURATION = 1.0f;
    static constexpr float HOLD_DURATION = 2.0f;
    static constexpr float LEAVE_DURATION = 0.375f;
    static constexpr float TAB_DELAY = 0.125f;
    static constexpr float TAB_SLIDE_DURATION = 0.65f;
    // Share of the tab's height that shows below the word holder once slid out.
    static constexpr float TAB_SHOWN_FRACTION = 0.875f;

    // Played with playSound by type; the So Close and Big Win types play from their groups instead.
    static const char* const POPUP_MESSAGE_SOUND_FILE_NAMES[NUMBER_OF_MESSAGE_TYPES];
    static const char* const POPUP_MESSAGE_WORD_FILE_NAMES[NUMBER_OF_MESSAGE_TYPES];

    static WinPopupMessage* create();
    // Builds the hidden popup; false when a sound group can be neither registered nor found.
    bool init() override;

    // Types outside 0..4 are ignored. A show during a display starts the display again.
    void show(int type, std::int64_t amount);
    // Shrinks away, then close().
    void hide();
    // Hidden at once, tab tucked back, scale 1: ready for the next show.
    void close();

    void setAnchorPoint(const engine::Vec2& point) override;
    void setContentSize(const engine::Size& size) override;
    // Ignored when either value is negative.
    virtual void setContentSize(float width, float height);

    int getCurrentMessage() const { return currentMessage; }
    engine::Sprite* getWordSprite(int type) const;
    engine::Sprite* getWordHolder() const { return wordHolder; }
    engine::Sprite* getAmountHolder() const { return amountHolder; }
    const engine::Vec2& getAmountHolderRestPosition() const { return amountHolderRestPosition; }
    // Null when the amount font is missing.
    OVLabel* getAmountLabel() const { return amountLabel; }

private:
    // The registered group, or the one another popup registered before.
    static SoundGroup* soundGroup(const char* name, const char* const (&members)[3]);
    void playSound(int type) const;

    int currentMessage = -1;
    engine::ColorLayer* container = nullptr;
    engine::Sprite* shadow = nullptr;
    engine::Sprite* amountHolder = nullptr;
    engine::Sprite* wordHolder = nullptr;
    engine::Vec2 amountHolderRestPosition;
    engine::Sprite* wordSprites[NUMBER_OF_MESSAGE_TYPES] = {};
    OVLabel* amountLabel = nullptr;
    SoundGroup* soCloseGroup = nullptr;
    SoundGroup* bigWinGroup = nullptr;
};
