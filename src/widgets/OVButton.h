// A button of the general widget set: the engine's image button with an
// optional text label over it and three tints (normal, active, disabled)
// that cascade to the picture and the label alike. Without a normal picture
// it shows "blank.png" stretched to the override size, which follows the
// label. The game's own screens use GWButton; this family serves tools and
// menus.
#pragma once

#include <functional>
#include <string>

#include "engine/base/Color.h"
#include "engine/scene/Node.h"
#include "engine/ui/ImageButton.h"

// Only pointers to the label appear here, so the full type is needed just in the source file.
class OVLabel;

// The three tints are stored here, while the base node's own colour holds the one now shown.
// Changing a stored tint therefore shows only when updateState() picks it.
class OVButton : public engine::Node {
public:
    static constexpr const char* DEFAULT_BLANK_IMAGE_FILE_NAME = "blank.png";
    using Callback = std::function<void(engine::Ref* sender)>;

    // Null names count as empty. String literals choose this overload, because the other one needs
    // a conversion.
    static OVButton* create(const Callback& callback, const char* normalImage, const char* pressedImage = nullptr,
                            const char* disabledImage = nullptr, const char* activeImage = nullptr);
    static OVButton* create(const Callback& callback, const std::string& normalImage,
                            const std::string& pressedImage = "", const std::string& disabledImage = "",
                            const std::string& activeImage = "");
    using engine::Node::init;
    virtual bool init(const Callback& callback, const char* normalImage, const char* pressedImage,
                      const char* disabledImage, const char* activeImage);
    // Does the work for both overloads. False when the base node or the image widget cannot be set
    // up; the button is not usable then.
    virtual bool init(const Callback& callback, const std::string& normalImage, const std::string& pressedImage,
                      const std::string& disabledImage, const std::string& activeImage);

    // Empty without a label, so it cannot tell a missing label from a blank one.
    virtual std::string getText() const;
    virtual engine::Color4B getTextColour() const;
    // -1 and (0, 0, 0, 0) without a label or outline.
    virtual float getTextOutlineSize() const;
    virtual engine::Color4B getTextOutlineColour() const;
    // In stretch mode with a label this is the label's size at the last layout, not the size last
    // passed in.
    virtual engine::Size getOverrideButtonSize() const { return overrideButtonSize; }
    // After scaling the widget directly, call updateLayout() so that the node's size follows.
    virtual engine::ImageButton* getButton() const { return button; }
    // Null without a label. createLabel(), setLabel() and removeLabel() replace or drop it, so ask
    // again after them.
    virtual OVLabel* getLabel() const { return label; }
    virtual bool isLabelVisible() const;

    virtual void createLabel(const char* text, const char* fontFile, float size, const engine::Color4B& textColour,
                             float outlineSize, const engine::Color4B& outlineColour);
    virtual void createLabel(const std::string& text, const std::string& fontFile, float size,
                             const engine::Color4B& textColour, float outlineSize,
                             const engine::Color4B& outlineColour);
    // Null is refused; the old widget or label goes, the new one takes over its visibility.
    virtual bool setButton(engine::ImageButton* widget);
    virtual bool setLabel(OVLabel* newLabel);
    // Shows only in stretch mode without a label; a label's size overwrites it at once.
    virtual void setOverrideButtonSize(const engine::Size& size);
    virtual void setOverrideButtonSize(float width, float height) { setOverrideButtonSize(engine::Size(width, height)); }
    virtual void setText(const char* text);
    // Goes through a C string, so text after an embedded zero character is lost.
    virtual void setText(const std::string& text) { setText(text.c_str()); }
    virtual void setTextColour(const engine::Color3B& colour, std::uint8_t opacity);
    virtual void setTextColour(const engine::Color4B& colour);
    virtual void setTextColour(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a);
    virtual void setTextOutlineSize(float size);
    virtual void setTextOutlineColour(const engine::Color3B& colour, std::uint8_t opacity);
    virtual void setTextOutlineColour(const engine::Color4B& colour);
    virtual void setTextOutlineColour(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a);
    virtual void disableTextOutline();
    // Runs no layout. In stretch mode the button keeps the last label's size, since that stays
    // stored as the override size.
    virtual void removeLabel();
    virtual void setLabelVisible(bool visible);
    // Answers the new state, which stays false when there is no label.
    virtual bool toggleLabelVisible();

    virtual bool isEnabled() const;
    virtual engine::Color4B getDisabledColour() const { return disabledColour; }
    // The tint follows at the next updateState().
    virtual void setEnabled(bool enabled);
    virtual void setDisabledColour(const engine::Color3B& colour, std::uint8_t opacity);
    virtual void setDisabledColour(const engine::Color4B& colour);
    virtual void setDisabledColour(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a);
    // Answers the new state. The tint waits for updateState(), just as with setEnabled().
    virtual bool toggleEnabled();

    virtual bool isActive() const { return active; }
    virtual engine::Color4B getActiveColour() const { return activeColour; }
    // Swaps between the normal and the active picture, except in stretch mode, where the blank one
    // stays.
    virtual void setActive(bool value);
    virtual void setActiveColour(const engine::Color3B& colour, std::uint8_t opacity);
    virtual void setActiveColour(const engine::Color4B& colour);
    virtual void setActiveColour(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a);
    virtual bool toggleActive();

    // The normal tint and opacity.
    void setColor(const engine::Color3B& colour) override;
    virtual void setColor(const engine::Color4B& colour);
    virtual void setColor(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a);
    // The setColour() forms forward to setColor(), so an override of that covers both spellings.
    virtual void setColour(const engine::Color3B& colour) { setColor(colour); }
    virtual void setColour(const engine::Color4B& colour) { setColor(colour); }
    virtual void setColour(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) { setColor(r, g, b, a); }
    // Changes the alpha of the normal colour only, so it does not show while another tint is in
    // use.
    void setOpacity(std::uint8_t opacity) override;

    void setContentSize(const engine::Size& size) override;
    virtual void setContentSize(float width, float height) { setContentSize(engine::Size(width, height)); }
    void setAnchorPoint(const engine::Vec2& anchor) override;
    virtual void setAnchorPoint(float x, float y) { setAnchorPoint(engine::Vec2(x, y)); }

    // Call this after setEnabled() or after changing the widget or label directly; it refreshes
    // tint and layout together.
    virtual void updateButton();
    // Tints with the disabled colour when disabled, else the active colour when active, else the colour.
    virtual void updateState();
    virtual void updateLayout();

private:
    // Sets what is shown and leaves the stored colours alone.
    void applyTint(const engine::Color4B& colour);
    void placeChildren();
    void addWidget(engine::ImageButton* widget, bool visible);

    // A plain pointer to a child of this node; it has to change together with the child list, as
    // setButton() does.
    engine::ImageButton* button = nullptr;
    OVLabel* label = nullptr;
    bool active = false;
    engine::Color4B colour = engine::Color4B(255, 255, 255, 255);
    engine::Color4B activeColour = engine::Color4B(255, 255, 255, 255);
    // Black at opacity 160 of 255, about 63 percent.
    engine::Color4B disabledColour = engine::Color4B(0, 0, 0, 160);
    // Stretch mode. Set in init and not touched by setButton(), so a replacement widget is
    // stretched too.
    bool noImage = false;
    engine::Size overrideButtonSize;
    // Kept so that setActive(false) can load the normal picture again.
    std::string normalImageFileName;
    std::string activeImageFileName;
    Callback callback;
};
