// The game's image button, built as a controller (this node) with a model (callbacks, enabled flag)
// and a view (pictures, sounds, pressed look). A touch that begins on the button presses it; the
// release callback runs when the touch ends over the button, even if it slid off and back on the
// way. Disabled buttons are grey, silent and let touches through; inactive ones let touches through
// and keep their look. Touches outside an enclosing clipping region never reach the button.
#pragma once

#include "engine/actions/InstantActions.h"
#include "engine/input/EventListener.h"
#include "engine/render/Texture2D.h"
#include "framework/GWController.h"
#include "widgets/GWButtonModel.h"
#include "widgets/GWButtonView.h"

#include <cstdint>
#include <string>

class OVLabel;

class GWButton : public GWController {
public:
    // While set, every button plays the "_alt" press and release sounds instead of its own.
    static bool m_AltSounds;
    // A touch that slid off the button keeps the pressed look until it has moved this far (design
    // units at a 768-point-high window) from where it began.
    static constexpr float SLIDE_OFF_DISTANCE = 8.f;

    // Null when initialisation fails. A null normal texture leaves the button without pictures.
    static GWButton* create(engine::CallFunc* pressCallback, engine::CallFunc* releaseCallback,
                            engine::Texture2D* normalTexture, engine::Texture2D* pressedTexture);
    static GWButton* create(engine::CallFunc* releaseCallback, engine::Texture2D* normalTexture,
                            engine::Texture2D* pressedTexture);
    // Pictures by file name, drawn from their atlas page when they are on one; an empty pressed name
    // means no pressed picture.
    static GWButton* create(engine::CallFunc* pressCallback, engine::CallFunc* releaseCallback,
                            const std::string& normalFileName, const std::string& pressedFileName);
    static GWButton* create(engine::CallFunc* releaseCallback, const std::string& normalFileName,
                            const std::string& pressedFileName);

    bool init() override;
    void onEnter() override;
    void onExit() override;

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void instantiateModelAndView() override;

    void setTextures(engine::Texture2D* normal, engine::Texture2D* pressed);
    void setNormalTexture(engine::Texture2D* texture);
    void setNormalTexture(const std::string& fileName);
    void setPressedTexture(engine::Texture2D* texture);
    void setPressedTexture(const std::string& fileName);

    // The one-argument forms set the release callback and clear the press callback.
    void setCallback(engine::CallFunc* releaseCallback);
    void setCallback(engine::CallFunc* pressCallback, engine::CallFunc* releaseCallback);
    void sendCallbackToModel(engine::CallFunc* releaseCallback);
    void sendCallbackToModel(engine::CallFunc* pressCallback, engine::CallFunc* releaseCallback);
    // The release callback.
    engine::CallFunc* getCallback() const;

    void setEnabled(bool enabled);
    bool getEnabled() const;
    void setActive(bool active) { m_active = active; }
    bool isActive() const { return m_active; }
    // Whether a touch the button takes is hidden from the listeners behind it (on by default).
    void setSwallowsTouches(bool swallow);
    // Off: a disabled button stays white.
    void setDimWhenDisabled(bool dim) { m_dimWhenDisabled = dim; }
    bool getDimWhenDisabled() const { return m_dimWhenDisabled; }

    // Extra touchable border, in the button's units, around the picture.
    void extendHitBox(int top, int bottom, int left, int right);
    // The picture plus margins, in the parent's coordinates.
    engine::Rect getHitBox() const;
    // False without a parent or while inactive.
    bool touchIsInHitbox(const engine::Touch* touch) const;

    // The size of the normal picture.
    const engine::Size& getButtonSize() const;
    const engine::Size& getContentSize() const override { return getButtonSize(); }
    void setButtonOpacity(std::uint8_t opacity);

    // The picture's rim and the room kept clear inside it, each side, as shares of the button's height.
    static constexpr float LABEL_INSET = 0.18f;
    // Keeps a label placed on this button (a child, in the button's coordinates) inside the face:
    // from the label's position, by its anchor, to LABEL_INSET × the height short of the picture's
    // sides. It stays there when its text changes.
    void fitLabel(OVLabel* label) const;

    bool areSoundsEnabled() const;
    void setSoundsEnabled(bool enabled);
    const std::string& getButtonPressedSoundFileName() const;
    const std::string& getButtonReleasedSoundFileName() const;
    void setButtonPressedSoundFileName(const std::string& name);
    void setButtonReleasedSoundFileName(const std::string& name);
    void setButtonSoundFileNames(const std::string& press, const std::string& release);

    // A property from a layout file: "pressedTexture" (a picture file) is taken, anything else declined.
    bool assignCustomProperty(const std::string& name, const std::string& value);

    GWButtonModel* getButtonModel() const { return static_cast<GWButtonModel*>(model); }
    GWButtonView* getButtonView() const { return static_cast<GWButtonView*>(view); }

private:
    bool canBePressedAt(const engine::Touch* touch) const;

    engine::RefPtr<engine::TouchListener> m_touchListener;
    bool m_active = true;
    bool m_dimWhenDisabled = true;
    int m_hitTop = 0, m_hitBottom = 0, m_hitLeft = 0, m_hitRight = 0;
};
