// The state of a GWButton: its press and release callbacks (engine call actions, retained) and the
// enabled flag. A disabled model runs no callbacks.
#pragma once

#include "engine/actions/InstantActions.h"
#include "framework/GWModel.h"

class GWButtonModel : public GWModel {
public:
    static GWButtonModel* create();
    bool init() override;

    // Retains the new callbacks and releases the ones they replace; null clears one.
    void setCallback(engine::CallFunc* press, engine::CallFunc* release);
    engine::CallFunc* getPressCallback() const { return pressCallback.get(); }
    engine::CallFunc* getReleaseCallback() const { return releaseCallback.get(); }

    // Run the matching callback when enabled.
    void onButtonPress();
    void onButtonRelease();
    void onSetEnabled(bool enabled);
    bool isEnabled() const { return enabled; }

    // Leaving the scene releases both callbacks (and whatever they hold).
    void onExit() override;

private:
    void run(const engine::RefPtr<engine::CallFunc>& callback) const;

    engine::RefPtr<engine::CallFunc> pressCallback;
    engine::RefPtr<engine::CallFunc> releaseCallback;
    bool enabled = true;
};
