/*
 * Keeps an ordered list of buttons and shows those that fit on a background layer. Adding,
 * removing or resizing ends in updateLayout(), which sends the widths and optional flags to
 * OVButtonBarLayout::place() and applies the positions it returns. The list decides what belongs
 * to the bar, while being a child of the background only means being shown now. The background is
 * created in init, and the colour and element calls rely on it being there.
 */
#include "widgets/OVButtonBar.h"

#include "engine/host/Stage.h"
#include "platform/OVUtilities.h"
#include "widgets/OVBlockLayerColor.h"
#include "widgets/OVButtonBarLayout.h"

#include <algorithm>

// Elements may outlive the bar through other references, so each must forget this listener before
// it is gone.
OVButtonBar::~OVButtonBar() {
    for (const auto& element : elements)
        element->removeListener(this);
}

bool OVButtonBar::init() {
    if (!engine::Node::init()) return false;
    const engine::Size window = engine::Stage::getInstance().getWinSize();
    alignment = OVButtonBarAlignments::defaultAlignment;
    // In a 1000 by 600 window the spacing is 0.02625 * 600 = 15.75 and the background is 1000 by
    // 60.
    elementSpacing = SPACING_SHARE * std::min(window.width, window.height);
    background = OVBlockLayerColor::create(engine::Color4B(0, 0, 0, 128), window.width,
                                           BACKGROUND_HEIGHT_SHARE * window.height, false);
    if (background == nullptr) return false;
    // The layer must honour its anchor for the placing here and in setAnchorPoint() to work. Until
    // that or a resize moves it, the background is centred on the bar's origin.
    background->setIgnoreAnchorForPosition(false);
    background->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    background->setPosition(0, 0);
    addChild(background);
    // Named on the base class because the bar's own version would also move the background and run
    // a layout.
    engine::Node::setContentSize(background->getContentSize());
    return true;
}

bool OVButtonBar::setAlignment(OVButtonBarAlignment newAlignment) {
    if (!OVButtonBarAlignments::isValid(newAlignment)) return false;
    if (newAlignment != alignment) {
        alignment = newAlignment;
        updateLayout();
    }
    return true;
}

bool OVButtonBar::setElementSpacing(float spacing) {
    if (spacing < 0) return false;
    elementSpacing = spacing;
    return true;
}

engine::Color4B OVButtonBar::getBackgroundColour() const {
    // The layer keeps colour and opacity apart, so they are joined here.
    const engine::Color3B& colour = background->getColor();
    return engine::Color4B(colour.r, colour.g, colour.b, background->getOpacity());
}

std::uint8_t OVButtonBar::getBackgroundOpacity() const { return background->getOpacity(); }

void OVButtonBar::setBackgroundColour(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    background->setColor(engine::Color3B(r, g, b));
}

void OVButtonBar::setBackgroundColour(const engine::Color3B& colour) { background->setColor(colour); }

void OVButtonBar::setBackgroundColour(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    setBackgroundColour(r, g, b);
    background->setOpacity(a);
}

void OVButtonBar::setBackgroundColour(const engine::Color3B& colour, std::uint8_t a) {
    setBackgroundColour(colour.r, colour.g, colour.b, a);
}

void OVButtonBar::setBackgroundColour(const engine::Color4B& colour) {
    setBackgroundColour(colour.r, colour.g, colour.b, colour.a);
}

void OVButtonBar::setBackgroundOpacity(std::uint8_t a) { background->setOpacity(a); }

int OVButtonBar::indexOfElement(const OVButtonBarElement* element) const {
    if (element == nullptr) return -1;
    const auto found = std::find(elements.begin(), elements.end(), element);
    return found == elements.end() ? -1 : static_cast<int>(found - elements.begin());
}

int OVButtonBar::indexOfElementWithText(const std::string& text) const {
    for (int i = 0; i < numberOfElements(); ++i)
        if (OVUtilities::compareStringsIgnoreCase(elements[i]->getText(), text) == 0) return i;
    return -1;
}

OVButtonBarElement* OVButtonBar::getElementWithText(const std::string& text) const {
    // A text that is not found gives index -1, which getElement() answers with null.
    return getElement(indexOfElementWithText(text));
}

OVButtonBarElement* OVButtonBar::getElement(int index) const {
    return index >= 0 && index < numberOfElements() ? elements[index].get() : nullptr;
}

OVButtonBarElement* OVButtonBar::addElement(OVButtonBarElement* element) {
    if (element == nullptr) return nullptr;
    // The list takes its reference before the layout runs, because an element that does not fit
    // loses its parent there.
    elements.emplace_back(element);
    background->addChild(element);
    element->addListener(this);
    updateLayout();
    return element;
}

OVButtonBarElement* OVButtonBar::addElement(const std::string& text, engine::CallFunc* action, bool optional,
                                            const engine::Color4B& textColour, int fontStyle, float fontSize) {
    // If no element could be created, the null passes through and is the answer.
    return addElement(OVButtonBarElement::create(text, action, optional, textColour, fontStyle, fontSize));
}

void OVButtonBar::detach(OVButtonBarElement* element) {
    element->removeListener(this);
    // A dropped element has no parent, so there is nothing to take it off. Cleanup is on here
    // because the element leaves the bar, unlike a drop during layout.
    if (element->getParent() == background) background->removeChild(element, true);
}

bool OVButtonBar::removeElement(int index) {
    if (index < 0 || index >= numberOfElements()) return false;
    // This extra reference keeps the element alive while it is detached and erased, even if the
    // bar held the last one.
    const engine::RefPtr<OVButtonBarElement> element = elements[index];
    detach(element.get());
    elements.erase(elements.begin() + index);
    updateLayout();
    return true;
}

void OVButtonBar::clearElements() {
    // The list still holds its references during the loop and lets go of them only afterwards.
    for (const auto& element : elements)
        detach(element.get());
    elements.clear();
    updateLayout();
}

void OVButtonBar::setElementsEnabled(bool enabled) {
    // Dropped elements are included, so they come back in the same state as the rest.
    for (const auto& element : elements)
        element->setEnabled(enabled);
}

// Sets the flag without a new layout. A hidden element still takes up its width, since
// updateLayout() does not look at visibility.
void OVButtonBar::setElementsVisible(bool visible) {
    for (const auto& element : elements)
        element->setVisible(visible);
}

void OVButtonBar::updateLayout() {
    std::vector<OVButtonBarLayout::Item> items;
    items.reserve(elements.size());
    // Items go in list order, so the index in a placement points back into elements.
    for (const auto& element : elements)
        items.push_back({element->getContentSize().width, element->isOptional()});
    const engine::Size size = background->getContentSize();
    const std::vector<OVButtonBarLayout::Placement> placements =
        OVButtonBarLayout::place(alignment, size.width, elementSpacing, items);

    // Marks what was placed: with three elements and placements for 0 and 2, element 1 is taken
    // off the background.
    std::vector<bool> shown(elements.size(), false);
    for (const OVButtonBarLayout::Placement& placement : placements)
        shown[placement.index] = true;
    // Dropped elements leave without cleanup: the bar may show them again.
    for (std::size_t i = 0; i < elements.size(); ++i)
        if (!shown[i] && elements[i]->getParent() == background) background->removeChild(elements[i].get(), false);
    for (const OVButtonBarLayout::Placement& placement : placements) {
        OVButtonBarElement* element = elements[placement.index].get();
        if (element->getParent() != background) background->addChild(element);
        // Positions are in the background's space, with y at half its height, 30 for a height of
        // 60.
        element->setPosition(placement.x, 0.5f * size.height);
    }
}

bool OVButtonBar::setContentSize(float width, float height) {
    if (width < 0 || height < 0) return false;
    // Allows a size to be set before init has made the background.
    if (background == nullptr) {
        engine::Node::setContentSize(engine::Size(width, height));
        return true;
    }
    background->setContentSize(engine::Size(width, height));
    engine::Node::setContentSize(background->getContentSize());
    // At 400 by 50 with anchor (0.5, 0.5) the background's position is (200, 25).
    background->setPosition(width * getAnchorPoint().x, height * getAnchorPoint().y);
    updateLayout();
    return true;
}

void OVButtonBar::setAnchorPoint(const engine::Vec2& point) {
    if (background) {
        // Sharing the anchor makes the rectangles match: in a 200 by 40 bar with anchor (1, 0),
        // the background's lower right corner goes to (200, 0). Elements need no new layout, as
        // they sit in the background's space.
        background->setAnchorPoint(point);
        background->setPosition(getContentSize().width * point.x, getContentSize().height * point.y);
    }
    engine::Node::setAnchorPoint(point);
}

void OVButtonBar::setVisible(bool visible) {
    // The background gets the flag itself too, because it stops touches only while visible.
    if (background) background->setVisible(visible);
    engine::Node::setVisible(visible);
}
