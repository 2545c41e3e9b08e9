// A modal message over the current scene: a dimmed overlay that takes every
// touch, a full-width white panel with a framed title, an optional subtitle and
// picture, the message, one to four labelled buttons and an optional close
// button. Each button runs its callback, then closes the box. The box itself
// is only the holder of its data: it is never added to a scene, and it keeps
// itself referenced until it closes. The open-box count follows the overlay's
// stay in a scene, so tearing the scene down with a box open closes the box.
// Texts are shown as given; callers localise them.
#pragma once

#include "engine/actions/InstantActions.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

#include <concepts>
#include <string>
#include <vector>

class GWButton;
class OVBlockLayerColor;
namespace engine {
class ColorLayer;
}  // namespace engine

struct GWMessageBoxButtonInfo {
    const char* text;
    // May be null; runs before the box closes.
    engine::CallFunc* callback;
    // Drawn with the faded picture when the box uses the default button picture.
    bool faded;
};

template <class T>
concept GWMessageBoxButtonArg = std::convertible_to<T, const GWMessageBoxButtonInfo*>;

class GWMessageBox : public engine::Node {
public:
    static constexpr std::size_t TITLE_CAPACITY = 255;
    static constexpr std::size_t TEXT_CAPACITY = 1023;
    static constexpr const char* DEFAULT_BUTTON_IMAGE = "popUpGreenButton.png";
    static constexpr const char* FADED_BUTTON_IMAGE = "popUpFadedGreenButton.png";
    static constexpr const char* DEFAULT_BUTTON_TEXT = "Okay";

    // Every form takes the first button, then further buttons up to a null. A null first button gives
    // one "Okay" button that only closes. Each returns the open box, or null when there is no scene.

    // No subtitle or picture, the default button picture, the close button shown.
    template <GWMessageBoxButtonArg... More>
    static GWMessageBox* show(const char* title, const char* message, const GWMessageBoxButtonInfo* firstButton,
                              More... furtherButtons) {
        return open(title, nullptr, message, nullptr, nullptr, true, collect(firstButton, furtherButtons...));
    }
    // The default button picture, the close button shown.
    template <GWMessageBoxButtonArg... More>
    static GWMessageBox* show(const char* title, const char* subtitle, const char* message, const char* image,
                              const GWMessageBoxButtonInfo* firstButton, More... furtherButtons) {
        return open(title, subtitle, message, image, nullptr, true, collect(firstButton, furtherButtons...));
    }
    // No subtitle or picture.
    template <GWMessageBoxButtonArg... More>
    static GWMessageBox* show(const char* title, const char* message, const char* buttonImage, bool showCloseButton,
                              const GWMessageBoxButtonInfo* firstButton, More... furtherButtons) {
        return open(title, nullptr, message, nullptr, buttonImage, showCloseButton,
                    collect(firstButton, furtherButtons...));
    }
    // The general form; null subtitle, image and button image mean none.
    template <GWMessageBoxButtonArg... More>
    static GWMessageBox* show(const char* title, const char* subtitle, const char* message, const char* image,
                              const char* buttonImage, bool showCloseButton, const GWMessageBoxButtonInfo* firstButton,
                              More... furtherButtons) {
        return open(title, subtitle, message, image, buttonImage, showCloseButton,
                    collect(firstButton, furtherButtons...));
    }

    // Boxes open now.
    static int getCount() { return m_Count; }

    // Removes the whole display; closing a closed box does nothing.
    void close();
    // Runs button `index`'s callback (kept alive during the call), then closes. Nothing once closed.
    void buttonPressed(engine::Node* node, int index);
    // Builds the panel; the overlay runs it one frame after show.
    void doShow(int count, bool showCloseButton);

    bool isOpen() const { return overlay != nullptr; }
    const std::string& getTitle() const { return title; }
    const std::string& getSubtitle() const { return subtitle; }
    const std::string& getMessage() const { return message; }
    const std::string& getImage() const { return image; }
    const std::string& getButtonImage() const { return buttonImage; }
    int numberOfButtons() const { return static_cast<int>(buttonLabels.size()); }
    const std::string& getButtonLabel(int index) const { return buttonLabels.at(index); }
    bool isButtonFaded(int index) const { return buttonFaded.at(index); }

    // The display; null before the panel is built (panel and row) or once closed.
    OVBlockLayerColor* getOverlay() const { return overlay; }
    engine::ColorLayer* getPanel() const { return panel; }
    engine::ColorLayer* getButtonRow() const { return buttonRow; }
    GWButton* getCloseButton() const { return closeButton; }
    std::vector<GWButton*> getButtons() const;

private:
    friend class GWMessageBoxOverlay;

    static GWMessageBox* create() { return engine::createAutoreleased<GWMessageBox>(); }
    template <class... More>
    static std::vector<const GWMessageBoxButtonInfo*> collect(const GWMessageBoxButtonInfo* first, More... more) {
        return {first, static_cast<const GWMessageBoxButtonInfo*>(more)...};
    }
    static GWMessageBox* open(const char* title, const char* subtitle, const char* message, const char* image,
                              const char* buttonImage, bool showCloseButton,
                              const std::vector<const GWMessageBoxButtonInfo*>& buttons);

    void addButton(const char* text, engine::CallFunc* callback, bool faded);
    // The overlay's stay in a scene: entering counts the box open, leaving closes it for good.
    void overlayEntered();
    void overlayExited();
    // Forgets the display and gives back the holder's own reference (once).
    void finish();

    static int m_Count;

    std::string title;
    std::string subtitle;
    std::string message;
    std::string image;
    std::string buttonImage;
    std::vector<std::string> buttonLabels;
    std::vector<engine::RefPtr<engine::CallFunc>> buttonCallbacks;
    std::vector<bool> buttonFaded;
    OVBlockLayerColor* overlay = nullptr;
    engine::ColorLayer* panel = nullptr;
    engine::ColorLayer* buttonRow = nullptr;
    GWButton* closeButton = nullptr;
    bool counted = false;
    bool holding = false;
};
