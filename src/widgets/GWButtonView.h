// The look and sound of a GWButton: a normal sprite, an optional pressed sprite, the press and
// release sounds, and the grey of a disabled button. Sounds play only on a change of look, so a
// press or release never repeats while the view stays in the same state.
#pragma once

#include "engine/render/Texture2D.h"
#include "engine/scene/Sprite.h"
#include "framework/GWView.h"

#include <cstdint>
#include <string>

class GWButtonView : public GWView {
public:
    static std::string DEFAULT_BUTTON_PRESSED_SOUND_FILE_NAME;
    static std::string DEFAULT_BUTTON_RELEASED_SOUND_FILE_NAME;
    // Played by every button instead of its own sounds while GWButton::m_AltSounds is set.
    static const char* const ALT_BUTTON_PRESSED_SOUND_FILE_NAME;
    static const char* const ALT_BUTTON_RELEASED_SOUND_FILE_NAME;
    // Red, green and blue of a disabled, dimmed button.
    static constexpr std::uint8_t DISABLED_GREY = 100;

    static GWButtonView* create();
    bool init() override;

    // A null texture leaves its sprite unchanged. Setting the normal picture sizes the view to it and
    // centres it on the button.
    void setTextures(engine::Texture2D* normal, engine::Texture2D* pressed);
    void setNormalTexture(engine::Texture2D* texture);
    void setPressedTexture(engine::Texture2D* texture);
    // The same from frames: a picture frame (SpriteFrameCache::getPictureFrame) shows the picture file,
    // from its atlas page when it is on one.
    void setPictures(engine::SpriteFrame* normal, engine::SpriteFrame* pressed);
    void setNormalPicture(engine::SpriteFrame* picture);
    void setPressedPicture(engine::SpriteFrame* picture);

    // Show the pressed or normal look, with the sound of the change.
    void onButtonPress();
    void onButtonRelease();
    void onSetEnabled(bool enabled, bool dimWhenDisabled);
    // Places both sprites at the anchor point, shows the one for the state and sets their blending.
    void updateTexture();

    engine::Sprite* getNormalSprite() const { return normalSprite; }
    engine::Sprite* getPressedSprite() const { return pressedSprite; }
    bool isPressed() const { return pressed; }
    bool isEnabled() const { return enabled; }
    void setButtonOpacity(std::uint8_t opacity);

    bool areSoundsEnabled() const { return soundsEnabled; }
    void setSoundsEnabled(bool on) { soundsEnabled = on; }
    const std::string& getButtonPressedSoundFileName() const { return pressedSoundFileName; }
    const std::string& getButtonReleasedSoundFileName() const { return releasedSoundFileName; }
    void setButtonPressedSoundFileName(const std::string& name) { pressedSoundFileName = name; }
    void setButtonReleasedSoundFileName(const std::string& name) { releasedSoundFileName = name; }

private:
    // Creates the sprite on the first picture, later swaps its picture.
    void applyPicture(engine::Sprite*& sprite, engine::SpriteFrame* picture);
    void sizeToNormalPicture();
    void playSound(const std::string& ownFile, const char* altFile) const;

    engine::Sprite* normalSprite = nullptr;
    engine::Sprite* pressedSprite = nullptr;
    std::string pressedSoundFileName = DEFAULT_BUTTON_PRESSED_SOUND_FILE_NAME;
    std::string releasedSoundFileName = DEFAULT_BUTTON_RELEASED_SOUND_FILE_NAME;
    bool enabled = true;
    bool soundsEnabled = true;
    bool pressed = false;
};
