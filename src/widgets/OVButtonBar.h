// A horizontal strip of labelled buttons on a translucent, touch-stopping
// background, laid out Center, Left or Right (see OVButtonBarLayout). Optional
// elements are left out, first come first dropped, when the strip is too narrow.
// The bar keeps a reference on each element while it is in the bar; elements
// are children of the background only while shown. It listens to its own
// elements and lays out again when one's optional flag changes.
#pragma once

#include "engine/base/Color.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "widgets/OVButtonBarAlignments.h"
#include "widgets/OVButtonBarElement.h"
#include "widgets/OVButtonBarElementListener.h"

#include <string>
#include <vector>

class OVBlockLayerColor;

class OVButtonBar : public engine::Node, public OVButtonBarElementListener {
public:
    static constexpr float BACKGROUND_HEIGHT_SHARE = 0.1f;
    static constexpr float SPACING_SHARE = 0.02625f;

    static OVButtonBar* create() { return engine::createAutoreleased<OVButtonBar>(); }
    ~OVButtonBar() override;
    // The window's width, a tenth of its height, black at opacity 128, spacing 0.02625 of the short side.
    bool init() override;

    OVButtonBarAlignment getAlignment() const { return alignment; }
    const char* getAlignmentName() const { return OVButtonBarAlignments::toString(alignment); }
    // False for an invalid alignment; a change lays the bar out again.
    bool setAlignment(OVButtonBarAlignment newAlignment);
    float getElementSpacing() const { return elementSpacing; }
    // False for a negative spacing; takes effect at the next layout.
    bool setElementSpacing(float spacing);

    engine::Color4B getBackgroundColour() const;
    std::uint8_t getBackgroundOpacity() const;
    void setBackgroundColour(std::uint8_t r, std::uint8_t g, std::uint8_t b);
    void setBackgroundColour(const engine::Color3B& colour);
    void setBackgroundColour(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a);
    void setBackgroundColour(const engine::Color3B& colour, std::uint8_t a);
    void setBackgroundColour(const engine::Color4B& colour);
    void setBackgroundOpacity(std::uint8_t a);
    OVBlockLayerColor* getBackground() const { return background; }

    int numberOfElements() const { return static_cast<int>(elements.size()); }
    bool hasElement(const OVButtonBarElement* element) const { return indexOfElement(element) >= 0; }
    int indexOfElement(const OVButtonBarElement* element) const;
    // The first element whose text matches ignoring case.
    bool hasElementWithText(const std::string& text) const { return indexOfElementWithText(text) >= 0; }
    int indexOfElementWithText(const std::string& text) const;
    OVButtonBarElement* getElementWithText(const std::string& text) const;
    OVButtonBarElement* getElement(int index) const;

    // Null is ignored (answers null); otherwise the element joins the bar and the bar lays out.
    OVButtonBarElement* addElement(OVButtonBarElement* element);
    OVButtonBarElement* addElement(const std::string& text, engine::CallFunc* action = nullptr, bool optional = false,
                                   const engine::Color4B& textColour = OVButtonBarElement::DEFAULT_TEXT_COLOUR,
                                   int fontStyle = OVButtonBarElement::DEFAULT_FONT_STYLE,
                                   float fontSize = OVButtonBarElement::DEFAULT_FONT_SIZE);
    // Each removal lays the bar out again.
    bool removeElement(int index);
    bool removeElement(OVButtonBarElement* element) { return removeElement(indexOfElement(element)); }
    void clearElements();
    void setElementsEnabled(bool enabled);
    void setElementsVisible(bool visible);

    // Shows and places the elements; elements that stay shown are not taken off the background, so
    // their buttons keep working through a re-layout on screen.
    void updateLayout();

    // Refuses negative sizes; the background takes the size and follows the anchor.
    virtual bool setContentSize(float width, float height);
    void setContentSize(const engine::Size& size) override { setContentSize(size.width, size.height); }
    // The background takes the anchor and from then on covers exactly the bar's rectangle.
    void setAnchorPoint(const engine::Vec2& point) override;
    void setVisible(bool visible) override;

    void buttonPressed(OVButtonBarElement*) override {}
    void elementTextChanged(OVButtonBarElement*, const std::string&) override {}
    void elementOptionalStateChanged(OVButtonBarElement*) override { updateLayout(); }

private:
    // Leaves the list alone; the caller erases.
    void detach(OVButtonBarElement* element);

    OVBlockLayerColor* background = nullptr;
    OVButtonBarAlignment alignment = OVButtonBarAlignments::defaultAlignment;
    float elementSpacing = 0;
    // Held until removed or the bar is destroyed, so a dropped element (no parent) never dangles.
    std::vector<engine::RefPtr<OVButtonBarElement>> elements;
};
