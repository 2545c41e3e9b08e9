/*
 * Stacks labelled buttons in a column over a coloured background. An item is a colour layer with a
 * button centred on it; the menu puts its items on its own background layer. Adding or removing
 * items, or changing the spacing, runs OVMenu::updateLayout, which derives the menu's size from
 * the items and then places them from the top down. Items do not report a change of their own
 * size, so the column takes it up at the next layout.
 */
#include "widgets/OVMenu.h"

#include <algorithm>

#include "platform/OVUtilities.h"
#include "widgets/OVBlockLayerColor.h"

namespace {

// Building a std::string from a null pointer is undefined, so the char pointer overloads pass
// their texts through here.
const char* orEmpty(const char* text) { return text == nullptr ? "" : text; }

// A layer keeps its colour in two places, red, green and blue in the node colour and alpha in the
// opacity; paintLayer splits a colour the same way.
engine::Color4B layerColour(const engine::Node& layer) {
    const engine::Color3B colour = layer.getColor();
    return engine::Color4B(colour.r, colour.g, colour.b, layer.getOpacity());
}

void paintLayer(engine::Node& layer, const engine::Color4B& colour) {
    layer.setColor(engine::Color3B(colour.r, colour.g, colour.b));
    layer.setOpacity(colour.a);
}

}  // namespace

OVMenuItem* OVMenuItem::create(const std::string& text, const OVButton::Callback& callback,
                               const std::string& normalImage, const std::string& pressedImage,
                               const std::string& disabledImage, const std::string& activeImage,
                               const std::string& fontFile, float fontSize, const engine::Color4B& textColour,
                               float outlineSize, const engine::Color4B& outlineColour,
                               const engine::Color4B& backgroundColour) {
    return engine::createAutoreleasedWith<OVMenuItem>([&](OVMenuItem& item) {
        return item.init(text, callback, normalImage, pressedImage, disabledImage, activeImage, fontFile, fontSize,
                         textColour, outlineSize, outlineColour, backgroundColour);
    });
}

OVMenuItem* OVMenuItem::create(const char* text, const OVButton::Callback& callback, const char* normalImage,
                               const char* pressedImage, const char* disabledImage, const char* activeImage,
                               const char* fontFile, float fontSize, const engine::Color4B& textColour,
                               float outlineSize, const engine::Color4B& outlineColour,
                               const engine::Color4B& backgroundColour) {
    // Wrapping the text in std::string selects the string overload. With char pointers throughout,
    // this function would call itself for ever.
    return create(std::string(orEmpty(text)), callback, orEmpty(normalImage), orEmpty(pressedImage),
                  orEmpty(disabledImage), orEmpty(activeImage), orEmpty(fontFile), fontSize, textColour, outlineSize,
                  outlineColour, backgroundColour);
}

bool OVMenuItem::init(const std::string& text, const OVButton::Callback& callback, const std::string& normalImage,
                      const std::string& pressedImage, const std::string& disabledImage,
                      const std::string& activeImage, const std::string& fontFile, float fontSize,
                      const engine::Color4B& textColour, float outlineSize, const engine::Color4B& outlineColour,
                      const engine::Color4B& backgroundColour) {
    if (!Node::init()) return false;
    backing = engine::ColorLayer::create(engine::Color4B(0, 0, 0, 0));
    button = OVButton::create(callback, normalImage, pressedImage, disabledImage, activeImage);
    // Both parts are checked before either is used, since the code below and the later setters
    // dereference them freely.
    if (backing == nullptr || button == nullptr) return false;
    paintLayer(*backing, backgroundColour);
    backing->setIgnoreAnchorForPosition(false);
    backing->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    addChild(backing);
    // Only the font size is scaled; the outline size is passed on as given.
    button->createLabel(text, fontFile, OVUtilities::scaleValue(fontSize), textColour, outlineSize, outlineColour);
    button->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    button->setPosition(0, 0);
    backing->addChild(button);
    // The item takes the button's size. This has to follow the creation of both parts, because it
    // sizes the backing and moves the button from (0, 0) to the middle.
    setContentSize(button->getContentSize());
    return true;
}

engine::Color4B OVMenuItem::getBackgroundColour() const { return layerColour(*backing); }

void OVMenuItem::setBackgroundColour(const engine::Color4B& colour) { paintLayer(*backing, colour); }

// With the item's own anchor and a position of size * anchor, the backing covers the item exactly.
// For 120 x 40 and anchor (0.5, 0.5) it sits at (60, 20) and spans 0 to 120 in x.
void OVMenuItem::placeBacking() {
    const engine::Size size = getContentSize();
    backing->setContentSize(size);
    backing->setAnchorPoint(getAnchorPoint());
    backing->setPosition(size.width * getAnchorPoint().x, size.height * getAnchorPoint().y);
}

void OVMenuItem::setContentSize(const engine::Size& size) {
    if (size.width < 0 || size.height < 0) return;
    Node::setContentSize(size);
    // A size set before init has made the backing is only stored in the node.
    if (backing == nullptr) return;
    placeBacking();
    updateLayout();
}

void OVMenuItem::setAnchorPoint(const engine::Vec2& anchor) {
    // The base call goes first because placeBacking reads the anchor back.
    Node::setAnchorPoint(anchor);
    if (backing == nullptr) return;
    placeBacking();
    updateLayout();
}

// Centres the button by the backing's size, so placeBacking has to run before it.
void OVMenuItem::updateLayout() {
    const engine::Size size = backing->getContentSize();
    button->setPosition(size.width * 0.5f, size.height * 0.5f);
}

OVMenu* OVMenu::create(const engine::Color4B& backgroundColour) {
    return engine::createAutoreleased<OVMenu>(backgroundColour);
}

bool OVMenu::init(const engine::Color4B& backgroundColour) {
    if (!Node::init()) return false;
    // Starts at 0 x 0 and takes its real size in updateLayout.
    background = OVBlockLayerColor::create(backgroundColour, 0, 0, true);
    if (background == nullptr) return false;
    background->setIgnoreAnchorForPosition(false);
    background->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    background->setPosition(0, 0);
    addChild(background);
    return true;
}

// False means a negative spacing was refused. An unchanged value returns true without a new
// layout.
bool OVMenu::setItemSpacing(float spacing) {
    if (spacing < 0) return false;
    if (spacing != itemSpacing) {
        itemSpacing = spacing;
        updateLayout();
    }
    return true;
}

engine::Color4B OVMenu::getBackgroundColour() const { return layerColour(*background); }

void OVMenu::setBackgroundColour(const engine::Color4B& colour) { paintLayer(*background, colour); }

int OVMenu::indexOfItem(const OVMenuItem* item) const {
    const auto found = std::find(items.begin(), items.end(), item);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

OVMenuItem* OVMenu::getItem(int index) const {
    return index < 0 || index >= numberOfItems() ? nullptr : items[static_cast<size_t>(index)];
}

bool OVMenu::addItem(OVMenuItem* item) {
    // An item already present is refused, so it is neither added as a child twice nor counted
    // twice in the height.
    if (item == nullptr || hasItem(item)) return false;
    // The layout positions items by their centres, so an anchor set earlier by the caller is
    // replaced.
    item->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    background->addChild(item);
    items.push_back(item);
    updateLayout();
    return true;
}

OVMenuItem* OVMenu::addItem(const std::string& text, const OVButton::Callback& callback,
                            const std::string& normalImage) {
    // Styles the item from the menu's fields as they are at this call.
    OVMenuItem* item = OVMenuItem::create(text, callback, normalImage, pressedButtonImageFileName,
                                          disabledButtonImageFileName, activeButtonImageFileName, fontFileName,
                                          fontSize, textColour, outlineSize, outlineColour, itemBackgroundColour);
    return item != nullptr && addItem(item) ? item : nullptr;
}

OVMenuItem* OVMenu::addItem(const char* text, const OVButton::Callback& callback, const char* normalImage) {
    // Both texts become std::string so that the overload above is chosen instead of this one
    // again.
    return addItem(std::string(orEmpty(text)), callback, std::string(orEmpty(normalImage)));
}

bool OVMenu::removeItem(int index) {
    // getItem doubles as the range check: a bad index gives null and nothing is touched.
    OVMenuItem* item = getItem(index);
    if (item == nullptr) return false;
    background->removeChild(item, true);
    items.erase(items.begin() + index);
    updateLayout();
    return true;
}

void OVMenu::clearItems() {
    // The list stays whole while it is walked and is emptied afterwards. One layout at the end
    // then shrinks the menu to 0 x 0.
    for (OVMenuItem* item : items)
        background->removeChild(item, true);
    items.clear();
    updateLayout();
}

void OVMenu::setVisible(bool visible) {
    Node::setVisible(visible);
    background->setVisible(visible);
}

void OVMenu::setContentSize(const engine::Size& size) {
    if (size.width < 0 || size.height < 0) return;
    Node::setContentSize(size);
    // Once the background exists, the layout replaces the size just set with that of the column,
    // so a caller cannot stretch the menu.
    if (background) updateLayout();
}

void OVMenu::setAnchorPoint(const engine::Vec2& anchor) {
    Node::setAnchorPoint(anchor);
    if (background) updateLayout();
}

// Two items of 100 x 40 and 140 x 60 with spacing 10 give a menu of 140 x 110. The first centre is
// at y = 110 - 20 = 90; then y drops by 20 + 10 to 60, and the second centre is at 60 - 30 = 30.
// Both have x = 70.
void OVMenu::updateLayout() {
    float width = 0, height = 0;
    for (const OVMenuItem* item : items) {
        width = std::max(width, item->getContentSize().width);
        height += item->getContentSize().height;
    }
    // Gaps lie only between items. The test also guards the empty list, where the unsigned size()
    // - 1 would wrap to a huge number.
    if (items.size() > 1) height += itemSpacing * static_cast<float>(items.size() - 1);
    background->setContentSize(engine::Size(width, height));
    // Calls the base class directly, because the menu's own setContentSize runs this layout again
    // and would never return.
    Node::setContentSize(engine::Size(width, height));
    background->setPosition(width * getAnchorPoint().x, height * getAnchorPoint().y);
    float y = height;
    for (OVMenuItem* item : items) {
        const float itemHeight = item->getContentSize().height;
        y -= itemHeight / 2;
        item->setPosition(width / 2, y);
        y -= itemHeight / 2 + itemSpacing;
    }
}
