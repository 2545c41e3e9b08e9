/*
 * Keeps up to three sprites as children and shows one of them according to the enabled and
 * highlighted flags. Sprites enter through installPicture, and a change of picture, state, size or
 * zoom ends in refreshLook, which works out visibility, position and scale afresh. The touch
 * hooks, called by Widget, move the highlighted flag, and the release hook reads its last value to
 * choose between a click and a cancel.
 */
#include "engine/ui/ImageButton.h"

#include "engine/scene/Sprite.h"

namespace engine {

namespace {

constexpr int kPictureZ = -1;  // behind any label the caller adds

}  // namespace

ImageButton* ImageButton::create(const std::string& normal, const std::string& pressed, const std::string& disabled) {
    return createAutoreleased<ImageButton>(normal, pressed, disabled);
}

ImageButton* ImageButton::createWithTextures(Texture2D* normal, Texture2D* pressed, Texture2D* disabled) {
    return createAutoreleased<ImageButton>(normal, pressed, disabled);
}

bool ImageButton::init(const std::string& normal, const std::string& pressed, const std::string& disabled) {
    if (!initButton()) return false;
    return loadTextures(normal, pressed, disabled);
}

bool ImageButton::init(Texture2D* normal, Texture2D* pressed, Texture2D* disabled) {
    if (!initButton()) return false;
    Texture2D* textures[LookCount] = {normal, pressed, disabled};
    for (int look = 0; look < LookCount; ++look)
        if (textures[look]) installPicture(static_cast<Look>(look), Sprite::createWithTexture(textures[look]));
    refreshLook();
    return true;
}

bool ImageButton::initButton() {
    if (!Widget::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    // A faded or tinted button fades or tints its pictures (and any caption added to it).
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    return true;
}

bool ImageButton::loadPicture(const std::string& file, RefPtr<Sprite>& picture) {
    picture = file.empty() ? nullptr : Sprite::create(file);
    // An empty name counts as success with a null picture, which lets callers clear a slot by
    // passing one.
    return file.empty() || picture;
}

void ImageButton::installPicture(Look look, Sprite* picture) {
    // The slots are plain pointers, so the old sprite leaves the tree and its slot together.
    if (m_pictures[look]) m_pictures[look]->removeFromParent(true);
    m_pictures[look] = picture;
    if (picture) Widget::addChild(picture, kPictureZ);
}

bool ImageButton::loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled) {
    const std::string* files[LookCount] = {&normal, &pressed, &disabled};
    // Every file is loaded before the first sprite is installed, so a failure on the third leaves
    // all three slots as they were. The RefPtrs hold the sprites until they become children.
    RefPtr<Sprite> loaded[LookCount];
    for (int look = 0; look < LookCount; ++look)
        if (!loadPicture(*files[look], loaded[look])) return false;
    for (int look = 0; look < LookCount; ++look)
        installPicture(static_cast<Look>(look), loaded[look].get());
    refreshLook();
    return true;
}

bool ImageButton::replacePicture(Look look, const std::string& file) {
    RefPtr<Sprite> picture;
    if (!loadPicture(file, picture)) return false;
    installPicture(look, picture.get());
    refreshLook();
    return true;
}

bool ImageButton::loadTextureNormal(const std::string& file) { return replacePicture(Normal, file); }

bool ImageButton::loadTexturePressed(const std::string& file) { return replacePicture(Pressed, file); }

bool ImageButton::loadTextureDisabled(const std::string& file) { return replacePicture(Disabled, file); }

void ImageButton::setPressedActionEnabled(bool enabled) {
    m_pressedAction = enabled;
    refreshLook();
}

void ImageButton::setZoomScale(float zoom) {
    m_zoom = zoom;
    refreshLook();
}

void ImageButton::setEnabled(bool enabled) {
    Widget::setEnabled(enabled);
    // Without this, a button disabled while held would keep the pressed zoom on its disabled
    // picture, because refreshLook takes the zoom from this flag.
    if (!enabled) m_highlighted = false;
    refreshLook();
}

void ImageButton::setContentSize(const Size& size) {
    m_sizeSet = true;
    Widget::setContentSize(size);
    refreshLook();
}

Sprite* ImageButton::getShownPicture() const {
    Look look = Normal;
    if (!isEnabled())
        look = Disabled;
    else if (m_highlighted)
        look = Pressed;
    return m_pictures[look] ? m_pictures[look] : m_pictures[Normal];
}

void ImageButton::refreshLook() {
    // The qualified call bypasses the override above, which would set m_sizeSet and stop the size
    // from following later normal pictures.
    if (!m_sizeSet && m_pictures[Normal]) Widget::setContentSize(m_pictures[Normal]->getContentSize());
    const Size& size = getContentSize();
    Sprite* shown = getShownPicture();
    // The zoom scales the sprites and leaves the content size alone, so the hit area does not grow
    // while pressed.
    const float zoom = m_highlighted && m_pressedAction ? 1.0f + m_zoom : 1.0f;
    for (Sprite* picture : m_pictures) {
        if (!picture) continue;
        picture->setVisible(picture == shown);
        const Size& own = picture->getContentSize();
        picture->setAnchorPoint(Vec2(0.5f, 0.5f));
        picture->setPosition(Vec2(size.width * 0.5f, size.height * 0.5f));
        // Stretch times zoom: a sprite 100 wide in a button 200 wide, pressed with zoom 0.1, gets
        // 200 / 100 * 1.1 = 2.2. A sprite of zero width skips the division and takes the zoom
        // alone.
        picture->setScaleX(own.width > 0 ? size.width / own.width * zoom : zoom);
        picture->setScaleY(own.height > 0 ? size.height / own.height * zoom : zoom);
    }
}

void ImageButton::setHighlighted(bool highlighted) {
    if (m_highlighted == highlighted) return;
    m_highlighted = highlighted;
    refreshLook();
}

void ImageButton::onTouchBeganHook(const Vec2&) { setHighlighted(true); }

// Dragging off the button drops the pressed look, and dragging back on restores it.
void ImageButton::onTouchMovedHook(const Vec2& worldPoint) { setHighlighted(hitTest(worldPoint)); }

void ImageButton::onTouchEndedHook(const Vec2&) {
    // Must be read before the next line clears it. The last move decides whether the release was
    // inside; the release point itself is not tested.
    const bool inside = m_highlighted;
    setHighlighted(false);
    if (!inside) {
        notify(TouchEventType::Canceled);
        return;
    }
    // The Ended callback may release the button, and notify's own guard is gone once it returns,
    // yet m_click is still read afterwards.
    RefPtr<ImageButton> keepAlive(this);
    notify(TouchEventType::Ended);
    if (m_click) m_click(this);
}

// No notify here: Widget's cancel handler sends Canceled right after this hook.
void ImageButton::onTouchCanceledHook() { setHighlighted(false); }

}  // namespace engine
