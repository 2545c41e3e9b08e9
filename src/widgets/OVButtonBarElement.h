// One labelled button of a button bar: a transparent backing layer that
// mirrors the element's rectangle, a GWButton on it and an OVLabel on the
// button, an optional action run on press, and a flag that lets the bar leave
// the element out when space is short. The element's origin is the centre of
// its button. It lays nothing out itself; OVButtonBar places it.
#pragma once

#include "engine/base/Color.h"
#include "engine/actions/InstantActions.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "widgets/FontStyle.h"

#include <string>
#include <vector>

class GWButton;
class OVButtonBarElementListener;
class OVLabel;
namespace engine {
class ColorLayer;
}  // namespace engine

class OVButtonBarElement : public engine::Node {
public:
    static const engine::Color4B DEFAULT_TEXT_COLOUR;
    static constexpr eFontStyle DEFAULT_FONT_STYLE = FONT_STYLE_BOLD;
    static constexpr float DEFAULT_FONT_SIZE = 30.0f;
    static constexpr const char* const* DEFAULT_FONT_FILE_NAMES = FONT_STYLE_FILE_NAMES;
    static constexpr const char* DEFAULT_BUTTON_IMAGE_FILE_NAME = "mainGame_bottomSquareButt.png";

    // Null when init fails (the button picture or the font cannot be loaded).
    static OVButtonBarElement* create(const std::string& text, engine::CallFunc* action = nullptr,
                                      bool optional = false, const engine::Color4B& textColour = DEFAULT_TEXT_COLOUR,
                                      int fontStyle = DEFAULT_FONT_STYLE, float fontSize = DEFAULT_FONT_SIZE);

    using engine::Node::init;
    // The font size is scaled by the game's multiplier and the window (a size below 1 counts as the
    // default); a style outside 0..2 becomes regular.
    virtual bool init(const std::string& text, engine::CallFunc* action, bool optional,
                      const engine::Color4B& textColour, int fontStyle, float fontSize);

    const std::string& getText() const;
    // Tells every listener elementTextChanged with the new text.
    void setText(const char* text);
    void setText(const std::string& text);
    void setText(char character);

    engine::Color4B getTextColour() const;
    void setTextColour(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a);
    void setTextColour(const engine::Color3B& colour, std::uint8_t a);
    void setTextColour(const engine::Color4B& colour);

    float getFontSize() const { return fontSize; }
    eFontStyle getFontStyle() const { return fontStyle; }
    GWButton* getButton() const { return button; }
    OVLabel* getLabel() const { return label; }

    bool isOptional() const { return optional; }
    // Tells the listeners only when the flag changes.
    void setOptional(bool value);
    bool toggleOptional();

    bool hasCallback() const { return static_cast<bool>(action); }
    engine::CallFunc* getCallback() const { return action.get(); }
    void setCallback(engine::CallFunc* newAction);

    bool isActive() const;
    void setActive(bool active);
    bool isEnabled() const;
    void setEnabled(bool enabled);

    int numberOfListeners() const { return static_cast<int>(listeners.size()); }
    bool hasListener(const OVButtonBarElementListener* listener) const { return indexOfListener(listener) >= 0; }
    int indexOfListener(const OVButtonBarElementListener* listener) const;
    OVButtonBarElementListener* getListener(int index) const;
    // Refuses null and a listener already present.
    bool addListener(OVButtonBarElementListener* listener);
    bool removeListener(OVButtonBarElementListener* listener) { return removeListener(indexOfListener(listener)); }
    bool removeListener(int index);
    void clearListeners() { listeners.clear(); }

    // The button's action: the element's own action, then the listeners in order.
    void buttonPressed();
    void notifyButtonPressed();
    void notifyTextChanged(const std::string& text);
    void notifyOptionalStateChanged();

    // Elements place nothing inside themselves.
    void updateLayout() {}
    // Refuses negative sizes; the backing layer takes the size and follows the anchor.
    virtual bool setContentSize(float width, float height);
    void setContentSize(const engine::Size& size) override { setContentSize(size.width, size.height); }
    void setAnchorPoint(const engine::Vec2& point) override;
    void setVisible(bool visible) override;
    // Re-arms the button, which drops its action each time it leaves a scene.
    void onEnter() override;

private:
    engine::CallFunc* pressAction();

    engine::ColorLayer* backingLayer = nullptr;
    GWButton* button = nullptr;
    OVLabel* label = nullptr;
    // Held until the element is destroyed, so an element shown again after a re-layout keeps it.
    engine::RefPtr<engine::CallFunc> action;
    float fontSize = DEFAULT_FONT_SIZE;
    eFontStyle fontStyle = DEFAULT_FONT_STYLE;
    bool optional = false;
    std::vector<OVButtonBarElementListener*> listeners;
};
