// A vertical menu of the general widget set: OVMenuItems (an OVButton on a
// coloured backing) stacked top to bottom with a gap, on a background that
// swallows every touch. New items take the menu's current font, colours and
// images.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Node.h"
#include "widgets/OVButton.h"

// Only a pointer to it is held here, so the forward declaration is enough; code that calls its
// members needs the full definition.
class OVBlockLayerColor;

// Both child pointers start null and the inline members dereference them unchecked, so none of
// those may be called before backing and button are set. Text calls go straight to the button and
// the item keeps no copy of their values, so a text getter answers whatever the button holds at
// that moment, even after a change made through getOVButton.
class OVMenuItem : public engine::Node {
public:
    static OVMenuItem* create(const std::string& text, const OVButton::Callback& callback,
                              const std::string& normalImage, const std::string& pressedImage,
                              const std::string& disabledImage, const std::string& activeImage,
                              const std::string& fontFile, float fontSize, const engine::Color4B& textColour,
                              float outlineSize, const engine::Color4B& outlineColour,
                              const engine::Color4B& backgroundColour);
    // Chosen only when all six strings are C strings. A call that mixes literals with std::string
    // resolves to the overload above, because std::string does not convert to const char*.
    static OVMenuItem* create(const char* text, const OVButton::Callback& callback, const char* normalImage,
                              const char* pressedImage, const char* disabledImage, const char* activeImage,
                              const char* fontFile, float fontSize, const engine::Color4B& textColour,
                              float outlineSize, const engine::Color4B& outlineColour,
                              const engine::Color4B& backgroundColour);
    using engine::Node::init;
    // Declaring this init would hide the ones inherited from Node; the using-declaration above
    // keeps them callable.
    virtual bool init(const std::string& text, const OVButton::Callback& callback, const std::string& normalImage,
                      const std::string& pressedImage, const std::string& disabledImage,
                      const std::string& activeImage, const std::string& fontFile, float fontSize,
                      const engine::Color4B& textColour, float outlineSize, const engine::Color4B& outlineColour,
                      const engine::Color4B& backgroundColour);

    virtual std::string getText() const { return button->getText(); }
    virtual engine::Color4B getTextColour() const { return button->getTextColour(); }
    virtual float getTextOutlineSize() const { return button->getTextOutlineSize(); }
    virtual engine::Color4B getTextOutlineColour() const { return button->getTextOutlineColour(); }
    virtual engine::Color4B getBackgroundColour() const;
    virtual std::uint8_t getBackgroundOpacity() const { return backing->getOpacity(); }
    virtual OVButton* getOVButton() const { return button; }
    virtual engine::ImageButton* getButton() const { return button->getButton(); }
    virtual OVLabel* getLabel() const { return button->getLabel(); }

    // The count comes first, then the character: 'A' becomes the string "A", and '\0' becomes a
    // string of length one, not an empty one. The std::string overload does the rest, so
    // overriding that one also covers this form.
    virtual void setText(char text) { setText(std::string(1, text)); }
    virtual void setText(const char* text) { button->setText(text); }
    virtual void setText(const std::string& text) { button->setText(text); }
    virtual void setTextColour(const engine::Color4B& colour) { button->setTextColour(colour); }
    virtual void setTextColour(const engine::Color3B& colour, std::uint8_t opacity) { button->setTextColour(colour, opacity); }
    virtual void setTextColour(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
        button->setTextColour(r, g, b, a);
    }
    virtual void setTextOutlineSize(float size) { button->setTextOutlineSize(size); }
    virtual void setTextOutlineColour(const engine::Color4B& colour) { button->setTextOutlineColour(colour); }
    virtual void setTextOutlineColour(const engine::Color3B& colour, std::uint8_t opacity) {
        button->setTextOutlineColour(colour, opacity);
    }
    virtual void setTextOutlineColour(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
        button->setTextOutlineColour(r, g, b, a);
    }
    virtual void disableTextOutline() { button->disableTextOutline(); }
    virtual void setBackgroundColour(const engine::Color4B& colour);
    // Hands the backing three channels and no opacity, unlike the overloads that carry an alpha,
    // which meet in the Color4B setter.
    virtual void setBackgroundColour(const engine::Color3B& colour) { backing->setColor(colour); }
    virtual void setBackgroundColour(const engine::Color3B& colour, std::uint8_t opacity) {
        setBackgroundColour(engine::Color4B(colour.r, colour.g, colour.b, opacity));
    }
    // The number of arguments picks the path: (255, 0, 0) goes through Color3B and passes no
    // opacity, while (255, 0, 0, 128) goes through Color4B with an alpha of 128.
    virtual void setBackgroundColour(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
        setBackgroundColour(engine::Color3B(r, g, b));
    }
    virtual void setBackgroundColour(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
        setBackgroundColour(engine::Color4B(r, g, b, a));
    }
    virtual void setBackgroundOpacity(std::uint8_t opacity) { backing->setOpacity(opacity); }

    void setContentSize(const engine::Size& size) override;
    // The override above hides other setContentSize overloads of Node, so the width and height
    // form is given here. It ends in the Size override, which leaves a single place that handles a
    // new size.
    virtual void setContentSize(float width, float height) { setContentSize(engine::Size(width, height)); }
    void setAnchorPoint(const engine::Vec2& anchor) override;
    // Centres the button on the backing.
    virtual void updateLayout();

private:
    void placeBacking();

    // Plain pointers with null meaning not made yet. The class declares no destructor and does not
    // release them itself.
    engine::ColorLayer* backing = nullptr;
    OVButton* button = nullptr;
};

// The style setters only store a value for items made later; they neither restyle the items
// already in the list nor lay the menu out again. The order of calls therefore matters: adding a
// text item, calling setFontSize(40) and adding another leaves the first at the old size and makes
// the second at 40.
class OVMenu : public engine::Node {
public:
    static constexpr const char* DEFAULT_FONT_FILE_NAME = "faktos.ttf";
    static constexpr float DEFAULT_FONT_SIZE = 80;

    static OVMenu* create(const engine::Color4B& backgroundColour);
    using engine::Node::init;
    virtual bool init(const engine::Color4B& backgroundColour);

    virtual float getItemSpacing() const { return itemSpacing; }
    // Negative gaps are refused.
    virtual bool setItemSpacing(float spacing);
    virtual engine::Color4B getBackgroundColour() const;
    // The two overloads below build a Color4B and call this one. As it is virtual, an override of
    // it catches those forms too.
    virtual void setBackgroundColour(const engine::Color4B& colour);
    virtual void setBackgroundColour(const engine::Color3B& colour, std::uint8_t opacity) {
        setBackgroundColour(engine::Color4B(colour.r, colour.g, colour.b, opacity));
    }
    virtual void setBackgroundColour(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
        setBackgroundColour(engine::Color4B(r, g, b, a));
    }
    virtual const std::string& getNormalButtonImageFileName() const { return normalButtonImageFileName; }
    // Takes a C string, unlike the image setters below, so null has to be turned into an empty
    // name: assigning a null pointer to a std::string is undefined behaviour.
    void setNormalButtonImageFileName(const char* name) { normalButtonImageFileName = name ? name : ""; }
    void setPressedButtonImageFileName(const std::string& name) { pressedButtonImageFileName = name; }
    void setDisabledButtonImageFileName(const std::string& name) { disabledButtonImageFileName = name; }
    void setActiveButtonImageFileName(const std::string& name) { activeButtonImageFileName = name; }
    void setFontFileName(const std::string& name) { fontFileName = name; }
    void setFontSize(float size) { fontSize = size; }
    void setTextColour(const engine::Color4B& colour) { textColour = colour; }
    void setOutlineSize(float size) { outlineSize = size; }
    void setOutlineColour(const engine::Color4B& colour) { outlineColour = colour; }
    void setItemBackgroundColour(const engine::Color4B& colour) { itemBackgroundColour = colour; }

    virtual int numberOfItems() const { return static_cast<int>(items.size()); }
    virtual bool hasItem(const OVMenuItem* item) const { return indexOfItem(item) >= 0; }
    // Must answer a negative number for an item that is not in the menu: hasItem reads 0 and above
    // as present, and removeItem passes the result on as an index.
    virtual int indexOfItem(const OVMenuItem* item) const;
    virtual OVMenuItem* getItem(int index) const;
    // Null and items already present are refused.
    virtual bool addItem(OVMenuItem* item);
    // An item in the menu's current style; null when it cannot be made.
    virtual OVMenuItem* addItem(const char* text, const OVButton::Callback& callback, const char* normalImage);
    virtual OVMenuItem* addItem(const std::string& text, const OVButton::Callback& callback,
                                const std::string& normalImage);
    virtual bool removeItem(int index);
    // An item that is not in the menu reaches the index overload as a negative number, so that
    // overload has to refuse negatives. A literal removeItem(0) means the first item, since 0 is
    // an int before it is a null pointer.
    virtual bool removeItem(OVMenuItem* item) { return removeItem(indexOfItem(item)); }
    virtual void clearItems();

    void setVisible(bool visible) override;
    void setContentSize(const engine::Size& size) override;
    virtual void setContentSize(float width, float height) { setContentSize(engine::Size(width, height)); }
    void setAnchorPoint(const engine::Vec2& anchor) override;
    // Width of the widest item, heights plus the gaps between them; the first item on top.
    virtual void updateLayout();

private:
    OVBlockLayerColor* background = nullptr;
    // The position in this list is the index that callers use, with entry 0 on top. The entries
    // are plain pointers, so the list alone does not keep an item alive.
    std::vector<OVMenuItem*> items;
    // Counts between neighbours only: three items 50, 60 and 50 high with a gap of 10 take 50 + 60
    // + 50 + 2 * 10 = 180.
    float itemSpacing = 0;
    std::string normalButtonImageFileName;
    // The addItem overloads accept a normal image but no pressed, disabled or active one, so these
    // three names have to be set on the menu before the item is added.
    std::string pressedButtonImageFileName;
    std::string disabledButtonImageFileName;
    std::string activeButtonImageFileName;
    std::string fontFileName = DEFAULT_FONT_FILE_NAME;
    float fontSize = DEFAULT_FONT_SIZE;
    engine::Color4B textColour = engine::Color4B(64, 160, 255, 255);
    float outlineSize = 2;
    engine::Color4B outlineColour = engine::Color4B(0, 0, 0, 255);
    // Alpha 0 is fully transparent, so by default the menu's own background shows behind the
    // items.
    engine::Color4B itemBackgroundColour = engine::Color4B(0, 0, 0, 0);
};
