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
    pressedSoundFileName = DEFAULT_BUTTON_PRESSED_SOUND_FILE_NAME;
    releasedSoundFileName = DEFAULT_BUTTON_RELEASED_SOUND_FILE_NAME;
    return GWView::init();
}

void GWButtonView::applyTexture(engine::Sprite*& sprite, engine::Texture2D* texture) {
    if (texture == nullptr) return;
    if (sprite) {
        sprite->setTexture(texture);
        return;
    }
    sprite = engine::Sprite::createWithTexture(texture);
    if (sprite) addChild(sprite);
}

void GWButtonView::sizeToNormalPicture() {
    if (normalSprite == nullptr) return;
    setContentSize(normalSprite->getContentSize());
    setAnchorPoint(normalSprite->getAnchorPoint());
}

void GWButtonView::setTextures(engine::Texture2D* normal, engine::Texture2D* pressedTexture) {
    applyTexture(normalSprite, normal);
    applyTexture(pressedSprite, pressedTexture);
    sizeToNormalPicture();
    updateTexture();
}

void GWButtonView::setNormalTexture(engine::Texture2D* texture) {
    applyTexture(normalSprite, texture);
    sizeToNormalPicture();
    updateTexture();
}

void GWButtonView::setPressedTexture(engine::Texture2D* texture) {
    applyTexture(pressedSprite, texture);
    updateTexture();
}

void GWButtonView::playSound(const std::string& ownFile, const char* altFile) const {
    if (!enabled || !soundsEnabled) return;
    AudioManager* audio = AudioManager::getInstance();
    if (audio == nullptr) return;
    audio->playSound(GWButton::m_AltSounds ? std::string(altFile) : ownFile, false);
}

void GWButtonView::onButtonPress() {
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
    const bool white = isEnabled || !dimWhenDisabled;
    const engine::Color3B colour =
        white ? engine::Color3B::WHITE : engine::Color3B(DISABLED_GREY, DISABLED_GREY, DISABLED_GREY);
    for (engine::Sprite* sprite : {normalSprite, pressedSprite})
        if (sprite) sprite->setColor(colour);
    updateTexture();
}

void GWButtonView::updateTexture() {
    const engine::Size& size = getContentSize();
    const engine::Vec2 centre(size.width * getAnchorPoint().x, size.height * getAnchorPoint().y);
    for (engine::Sprite* sprite : {normalSprite, pressedSprite}) {
        if (sprite == nullptr) continue;
        sprite->setPosition(centre);
        // The pictures carry straight (non-premultiplied) alpha.
        sprite->setBlendFunc(engine::BlendFunc::ALPHA);
    }
    if (pressedSprite) {
        pressedSprite->setVisible(pressed);
        if (normalSprite) normalSprite->setVisible(!pressed);
    }
}

void GWButtonView::setButtonOpacity(std::uint8_t opacity) {
    if (normalSprite) normalSprite->setOpacity(opacity);
    if (pressedSprite) pressedSprite->setOpacity(opacity);
}
