// A button drawn from pictures: normal, pressed and disabled (the last two
// optional; the normal one stands in). While pressed it shows the pressed
// picture and, with the pressed action on, zooms it by the zoom scale. It
// swallows touches that begin inside it, reports touch phases and a click
// when released inside. Setting its size stretches the pictures and the hit
// area. Its colour and opacity cascade to its children. It has no text:
// callers add labels as children.
#pragma once

#include "engine/ui/Widget.h"

#include <functional>
#include <string>

namespace engine {

class Sprite;
class Texture2D;

class ImageButton : public Widget {
public:
    using ClickCallback = std::function<void(Ref* sender)>;

    // Empty names mean no picture; null when a named picture cannot be loaded.
    static ImageButton* create(const std::string& normal, const std::string& pressed = "",
                               const std::string& disabled = "");
    // The same from textures made in code; null normal texture means no picture.
    static ImageButton* createWithTextures(Texture2D* normal, Texture2D* pressed = nullptr,
                                           Texture2D* disabled = nullptr);
    using Widget::init;
    bool init(const std::string& normal, const std::string& pressed, const std::string& disabled);
    bool init(Texture2D* normal, Texture2D* pressed, Texture2D* disabled);

    // False, with the pictures unchanged, when a named picture cannot be loaded.
    bool loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled);
    bool loadTextureNormal(const std::string& file);
    bool loadTexturePressed(const std::string& file);
    bool loadTextureDisabled(const std::string& file);

    void addClickEventListener(ClickCallback callback) { m_click = std::move(callback); }
    void setPressedActionEnabled(bool enabled);
    bool isPressedActionEnabled() const { return m_pressedAction; }
    // The pressed picture is drawn (1 + zoom) times larger when the pressed action is on.
    void setZoomScale(float zoom);
    float getZoomScale() const { return m_zoom; }
    void setEnabled(bool enabled) override;
    // Showing the pressed look (a touch that began inside is still inside).
    bool isHighlighted() const { return m_highlighted; }

    // Stretches the pictures and the hit area; until called the size follows the normal picture.
    void setContentSize(const Size& size) override;
    // The picture shown now (null when the state has no picture and neither has normal).
    Sprite* getShownPicture() const;

protected:
    void onTouchBeganHook(const Vec2& worldPoint) override;
    void onTouchMovedHook(const Vec2& worldPoint) override;
    void onTouchEndedHook(const Vec2& worldPoint) override;
    void onTouchCanceledHook() override;

private:
    enum Look { Normal, Pressed, Disabled, LookCount };
    bool initButton();
    // A sprite of the file, null for an empty name; false when a named file cannot be loaded.
    static bool loadPicture(const std::string& file, RefPtr<Sprite>& picture);
    void installPicture(Look look, Sprite* picture);
    bool replacePicture(Look look, const std::string& file);
    void setHighlighted(bool highlighted);
    void refreshLook();

    Sprite* m_pictures[LookCount] = {nullptr, nullptr, nullptr};
    ClickCallback m_click;
    bool m_pressedAction = false;
    float m_zoom = 0.1f;
    bool m_highlighted = false;
    bool m_sizeSet = false;
};

}  // namespace engine
