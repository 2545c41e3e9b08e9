/*
 * Keeps a button's two callbacks and runs one only while the button is enabled; press and release
 * both pass through run, and leaving the scene drops the callbacks.
 */
#include "widgets/GWButtonModel.h"

GWButtonModel* GWButtonModel::create() { return engine::createAutoreleased<GWButtonModel>(); }

bool GWButtonModel::init() {
    enabled = true;
    return GWModel::init();
}

void GWButtonModel::setCallback(engine::CallFunc* press, engine::CallFunc* release) {
    pressCallback = press;
    releaseCallback = release;
}

void GWButtonModel::run(const engine::RefPtr<engine::CallFunc>& callback) const {
    if (!enabled || !callback) return;
    // The callback may replace itself (or close the screen) while it runs.
    engine::RefPtr<engine::CallFunc> running = callback;
    running->execute();
}

void GWButtonModel::onButtonPress() { run(pressCallback); }

void GWButtonModel::onButtonRelease() { run(releaseCallback); }

void GWButtonModel::onSetEnabled(bool isEnabled) { enabled = isEnabled; }

// After an exit the model has nothing to run, so one that enters a scene again stays idle until
// setCallback is called.
void GWButtonModel::onExit() {
    pressCallback = nullptr;
    releaseCallback = nullptr;
    GWModel::onExit();
}
