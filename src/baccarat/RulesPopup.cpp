/*
 * Builds a scrolling column inside the first scroll region of the header popup and keeps its nodes
 * in display order. The add methods set a node's anchor and pass it to appendElement(), which
 * parents it to content, lists it and lays the column out again; removal undoes the same steps.
 * The horizontal anchor doubles as the alignment that updateLayout() reads. elements holds plain
 * pointers and must match content's children, so nodes should leave only through the remove and
 * clear methods. init() has to succeed before anything is added, since the add methods use
 * scrollView and content unchecked.
 */
#include "baccarat/RulesPopup.h"

#include "engine/scene/ColorLayer.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ScrollView.h"
#include "framework/GameFonts.h"
#include "platform/LocalizedString.h"
#include "widgets/OVLabel.h"

#include <algorithm>

namespace {

using engine::Vec2;

}  // namespace

bool RulesPopup::init() {
    if (!HeaderPopup::init()) return false;
    setTitle(LocalizedString(".RulesTitle"));
    // Both lists come from the base popup, so its init() must run first; only their first entries
    // are used.
    if (scrollRegions.empty() || regionContents.empty()) return false;
    scrollView = scrollRegions.front();
    regionContent = regionContents.front();
    const engine::Size region = scrollView->getContentSize();
    scrollView->setContentSize(engine::Size(region.width, region.height * 0.96f));
    const engine::Size view = scrollView->getContentSize();

    // Taken from the already shortened view: one of 600 by 800 gives a padding of 24. Because
    // init() sets it, a setPadding() call made earlier would be lost.
    padding = 0.04f * std::min(view.width, view.height);
    textFont = GameFonts::defaultFont();
    textFontSize = static_cast<float>(GameFonts::scaledFontSize(26));
    titleFont = GameFonts::defaultFont();
    titleFontSize = static_cast<float>(GameFonts::scaledFontSize(48));

    // Fully transparent, it serves only as the parent of the elements. Its bottom left corner is
    // the origin that updateLayout() measures from.
    content = engine::ColorLayer::create(engine::Color4B(0, 0, 0, 0), view.width, view.height);
    if (content == nullptr) return false;
    content->setAnchorPoint(Vec2(0, 0));
    content->setIgnoreAnchorForPosition(false);
    content->setPosition(0, 0);
    regionContent->addChild(content);

    scrollHint = OVLabel::createWithTTF(LocalizedString(".ScrollForMore"), GameFonts::defaultFont(),
                                        static_cast<float>(GameFonts::scaledFontSize(24)), engine::Size(),
                                        engine::TextHAlign::Center, engine::TextVAlign::Top);
    if (scrollHint == nullptr || bottomFrame == nullptr) return false;
    scrollHint->setAnchorPoint(Vec2(0.5f, 0.5f));
    scrollHint->setTextColor(engine::Color4B::BLACK);
    const engine::Size edge = bottomFrame->getContentSize();
    scrollHint->setPosition(edge.width * 0.5f, edge.height * 0.635f);
    bottomFrame->addChild(scrollHint);
    // The hint needs the frame's white strip as a footer below the scrolling text, out of its way.
    bottomFrame->setPositionY(0);
    return true;
}

OVLabel* RulesPopup::addLabelElement(const std::string& text, const std::string& font, float size, Vec2 anchor,
                                     engine::TextHAlign alignment) {
    if (text.empty()) return nullptr;
    OVLabel* label = OVLabel::createWithTTF(text, font, size, engine::Size(), alignment, engine::TextVAlign::Top);
    if (label == nullptr) return nullptr;
    // The wrap width is set once, from the padding at this moment; a later setPadding() moves the
    // label but does not wrap it again.
    label->setMaxLineWidth(scrollView->getContentSize().width - 2 * padding);
    label->setAnchorPoint(anchor);
    label->setTextColor(engine::Color4B::BLACK);
    appendElement(label);
    return label;
}

OVLabel* RulesPopup::addTitleElement(const std::string& text) {
    return addLabelElement(text, titleFont, titleFontSize, Vec2(0.5f, 1), engine::TextHAlign::Center);
}

OVLabel* RulesPopup::addTextElement(const std::string& text) {
    return addLabelElement(text, textFont, textFontSize, Vec2(0, 1), engine::TextHAlign::Left);
}

engine::Sprite* RulesPopup::addImageElement(const std::string& fileName) {
    if (fileName.empty()) return nullptr;
    engine::Sprite* sprite = engine::Sprite::create(fileName);
    if (sprite == nullptr) return nullptr;
    // Anchored at the top centre, so updateLayout() centres the picture and hangs it from its y.
    sprite->setAnchorPoint(Vec2(0.5f, 1));
    appendElement(sprite);
    return sprite;
}

bool RulesPopup::addNodeElement(engine::Node* node) {
    if (node == nullptr) return false;
    // Replaces whatever anchor the caller had set, so a node added this way is centred too.
    node->setAnchorPoint(Vec2(0.5f, 1));
    appendElement(node);
    return true;
}

// The whole column is laid out again because a new element raises the total height from which
// every earlier element is measured down.
void RulesPopup::appendElement(engine::Node* node) {
    content->addChild(node);
    elements.push_back(node);
    updateLayout();
}

// A null or unlisted node gives index -1, which removeElement() refuses.
bool RulesPopup::removeElelement(engine::Node* node) { return removeElement(indexOfElement(node)); }

bool RulesPopup::removeElement(int index) {
    if (index < 0 || index >= numberOfElements()) return false;
    engine::Node* node = elements[static_cast<std::size_t>(index)];
    // The entry goes before the node does, since removeChild() may destroy the node and the layout
    // after it reads every listed pointer.
    elements.erase(elements.begin() + index);
    content->removeChild(node, true);
    updateLayout();
    return true;
}

void RulesPopup::clearElements() {
    for (engine::Node* node : elements)
        content->removeChild(node, true);
    // Has to come before updateLayout(), which would otherwise measure the removed nodes. The
    // emptied column then gets a height of 0.
    elements.clear();
    updateLayout();
}

int RulesPopup::indexOfElement(const engine::Node* node) const {
    auto found = std::find(elements.begin(), elements.end(), node);
    return found == elements.end() ? -1 : static_cast<int>(found - elements.begin());
}

engine::Node* RulesPopup::getElement(int index) const {
    return index >= 0 && index < numberOfElements() ? elements[static_cast<std::size_t>(index)] : nullptr;
}

bool RulesPopup::setPadding(float value) {
    if (value < 0) return false;
    padding = value;
    updateLayout();
    return true;
}

// Works down from the top because y grows upwards. Heights 50 and 100 with a padding of 20 make a
// total of 190: the first element hangs from 190, the second from 190 - 70 = 120, and its bottom
// at 20 leaves one padding below. This relies on the add methods giving each node a vertical
// anchor of 1.
void RulesPopup::updateLayout() {
    if (content == nullptr) return;
    float total = 0;
    for (const engine::Node* node : elements)
        total += node->getBoundingBox().size.height + padding;
    const float width = scrollView->getContentSize().width;
    content->setContentSize(engine::Size(width, total));
    scrollView->setInnerContainerSize(engine::Size(width, total));

    float y = total;
    const engine::Node* previous = nullptr;
    for (engine::Node* node : elements) {
        if (previous != nullptr) y -= previous->getBoundingBox().size.height + padding;
        const float ax = node->getAnchorPoint().x;
        // Anchor 0 puts the left edge one padding in, 1 does the same for the right edge, and any
        // other value centres on the column. The exact comparison works because the anchors are
        // set from the literals 0 and 0.5.
        const float x = ax == 0 ? padding : ax == 1 ? width - padding : width / 2;
        node->setPosition(x, y);
        previous = node;
    }
}
