// A full-screen popup that stacks titles, paragraphs, pictures and other nodes in one scrolling
// column, top to bottom with one padding around and between them, on the header popup frame. It
// knows nothing of the game whose rules it shows: BaccaratRulesPopup fills it.
#pragma once

#include "engine/text/TextLayout.h"
#include "shell/HeaderPopup.h"

#include <string>
#include <vector>

namespace engine {
class ColorLayer;
class ScrollView;
}  // namespace engine
class OVLabel;

class RulesPopup : public HeaderPopup {
public:
    bool init() override;

    // Null for an empty text; otherwise a black label wrapped at the column's width, added at the end.
    OVLabel* addTitleElement(const std::string& text);
    OVLabel* addTextElement(const std::string& text);
    // Null for an empty name or a picture that does not load.
    engine::Sprite* addImageElement(const std::string& fileName);
    // Refuses null.
    bool addNodeElement(engine::Node* node);
    // The name is spelled this way in the game's interface.
    bool removeElelement(engine::Node* node);
    bool removeElement(int index);
    void clearElements();

    int numberOfElements() const { return static_cast<int>(elements.size()); }
    bool hasElement(const engine::Node* node) const { return indexOfElement(node) >= 0; }
    int indexOfElement(const engine::Node* node) const;
    engine::Node* getElement(int index) const;

    float getPadding() const { return padding; }
    // Refuses a negative padding.
    bool setPadding(float value);
    // Sizes the column to its elements and hangs each from its top edge, one padding apart.
    void updateLayout();

    engine::ScrollView* getScrollView() const { return scrollView; }
    engine::ColorLayer* getContent() const { return content; }
    OVLabel* getScrollHint() const { return scrollHint; }

private:
    OVLabel* addLabelElement(const std::string& text, const std::string& font, float size, engine::Vec2 anchor,
                             engine::TextHAlign alignment);
    // Adds, appends and lays out.
    void appendElement(engine::Node* node);

    engine::ScrollView* scrollView = nullptr;
    engine::Node* regionContent = nullptr;
    engine::ColorLayer* content = nullptr;
    float padding = 0;
    float textFontSize = 0;
    std::string textFont;
    float titleFontSize = 0;
    std::string titleFont;
    std::vector<engine::Node*> elements;
    OVLabel* scrollHint = nullptr;
};
