/*
 * Turns pictures, the press state and the enabled state into two overlapping child sprites and a
 * sound. Textures are first wrapped as frames, so each picture setter goes through applyPicture
 * and ends in updateTexture, which settles position and visibility. The pressed flag drives the
 * look and decides whether a press or release is heard; the enabled flag mutes the sounds and may
 * grey the sprites.
 */
#include "widgets/GWButtonView.h"

#include "audio/AudioManager.h"
#include "engine/render/Renderer.h"
#include "widgets/GWButton.h"

std::string GWButtonView::DEFAULT_BUTTON_PRESSED_SOUND_FILE_NAME = "Press_button.wav";
std::string GWButtonView::DEFAULT_BUTTON_RELEASED_SOUND_FILE_NAME = "Release_button.wav";
const char* const GWButtonView::ALT_BUTTON_PRESSED_SOUND_FILE_NAME = "Press_button_alt.wav";
const char* const GWButtonView::ALT_BUTTON_RELEASED_SOUND_FILE_NAME = "Release_button_alt.wav";

GWButtonView* GWButtonView::create() { return engine::createAutoreleased<GWButtonView>(); }

bool GWButtonView::init() {
    // The defaults are mutable statics copied here, so changing one affects only views initialised
    // afterwards.
    pressedSoundFileName = DEFAULT_BUTTON_PRESSED_SOUND_FILE_NAME;
    releasedSoundFileName = DEFAULT_BUTTON_RELEASED_SOUND_FILE_NAME;
    return GWView::init();
}

namespace {

// The whole texture as a frame; null for no texture.
engine::RefPtr<engine::SpriteFrame> wholeTexture(engine::Texture2D* texture) {
    if (texture == nullptr) return nullptr;
    return engine::SpriteFrame::create(texture, texture->getPixelRect());
}

}  // namespace

// The pointer is passed by reference so that the first picture can fill in the member; later
// pictures reuse that node and add no second child.
void GWButtonView::applyPicture(engine::Sprite*& sprite, engine::SpriteFrame* picture) {
    if (picture == nullptr) return;
    if (sprite) {
        sprite->setSpriteFrame(picture);
        return;
    }
    sprite = engine::Sprite::createWithSpriteFrame(picture);
    if (sprite) addChild(sprite);
}

// The normal picture alone decides the button's size. Size and anchor must be copied before
// updateTexture runs, because it computes the sprite position from both.
void GWButtonView::sizeToNormalPicture() {
    if (normalSprite == nullptr) return;
    setContentSize(normalSprite->getContentSize());
    setAnchorPoint(normalSprite->getAnchorPoint());
}

void GWButtonView::setTextures(engine::Texture2D* normal, engine::Texture2D* pressedTexture) {
    // The temporary references live until the end of the full statement, so the raw frames stay
    // valid throughout the call.
    setPictures(wholeTexture(normal).get(), wholeTexture(pressedTexture).get());
}

void GWButtonView::setNormalTexture(engine::Texture2D* texture) { setNormalPicture(wholeTexture(texture).get()); }

void GWButtonView::setPressedTexture(engine::Texture2D* texture) { setPressedPicture(wholeTexture(texture).get()); }

void GWButtonView::setPictures(engine::SpriteFrame* normal, engine::SpriteFrame* pressedPicture) {
    applyPicture(normalSprite, normal);
    applyPicture(pressedSprite, pressedPicture);
    sizeToNormalPicture();
    updateTexture();
}

void GWButtonView::setNormalPicture(engine::SpriteFrame* picture) {
    applyPicture(normalSprite, picture);
    sizeToNormalPicture();
    updateTexture();
}

void GWButtonView::setPressedPicture(engine::SpriteFrame* picture) {
    applyPicture(pressedSprite, picture);
    updateTexture();
}

void GWButtonView::playSound(const std::string& ownFile, const char* altFile) const {
    if (!enabled || !soundsEnabled) return;
    AudioManager* audio = AudioManager::getInstance();
    if (audio == nullptr) return;
    audio->playSound(GWButton::m_AltSounds ? std::string(altFile) : ownFile, false);
}

void GWButtonView::onButtonPress() {
    // Tested before the flag changes: a second press without a release finds pressed already true
    // and stays silent, as does a release without a press.
    if (!pressed) playSound(pressedSoundFileName, ALT_BUTTON_PRESSED_SOUND_FILE_NAME);
    pressed = true;
    updateTexture();
}

void GWButtonView::onButtonRelease() {
    if (pressed) playSound(releasedSoundFileName, ALT_BUTTON_RELEASED_SOUND_FILE_NAME);
    pressed = false;
    updateTexture();
}

void GWButtonView::onSetEnabled(bool isEnabled, bool dimWhenDisabled) {
    enabled = isEnabled;
    // Grey needs both a disabled button and dimWhenDisabled; enabling restores white whatever the
    // second argument is.
    const bool white = isEnabled || !dimWhenDisabled;
    const engine::Color3B colour =
        white ? engine::Color3B::WHITE : engine::Color3B(DISABLED_GREY, DISABLED_GREY, DISABLED_GREY);
    for (engine::Sprite* sprite : {normalSprite, pressedSprite})
        if (sprite) sprite->setColor(colour);
    updateTexture();
}

void GWButtonView::updateTexture() {
    const engine::Size& size = getContentSize();
    // A 200 by 80 view with anchor (0.5, 0.5) puts both sprites at (100, 40).
    const engine::Vec2 centre(size.width * getAnchorPoint().x, size.height * getAnchorPoint().y);
    for (engine::Sprite* sprite : {normalSprite, pressedSprite}) {
        if (sprite == nullptr) continue;
        sprite->setPosition(centre);
        // The pictures carry straight (non-premultiplied) alpha.
        sprite->setBlendFunc(engine::BlendFunc::ALPHA);
    }
    // Without a pressed sprite the normal one is left as it is, so a button with a single picture
    // does not vanish while pressed.
    if (pressedSprite) {
        pressedSprite->setVisible(pressed);
        if (normalSprite) normalSprite->setVisible(!pressed);
    }
}

void GWButtonView::setButtonOpacity(std::uint8_t opacity) {
    if (normalSprite) normalSprite->setOpacity(opacity);
    if (pressedSprite) pressedSprite->setOpacity(opacity);
}
