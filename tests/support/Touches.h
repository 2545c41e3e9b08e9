// Touches for tests, given in design points on a stage whose frame has the design size (window
// pixels only flip y), and a counter of the touches that reach whatever lies behind the widgets.
#pragma once

#include "engine/host/Stage.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"

// Queues one touch event; it is delivered at the start of the next step.
inline void sendTouch(engine::TouchPhase phase, engine::Vec2 at, int id = 0) {
    engine::Stage& stage = engine::Stage::getInstance();
    const float y = stage.getFrameSize().height - at.y;
    switch (phase) {
        case engine::TouchPhase::Began:
            stage.touchBegan(id, at.x, y);
            break;
        case engine::TouchPhase::Moved:
            stage.touchMoved(id, at.x, y);
            break;
        case engine::TouchPhase::Ended:
            stage.touchEnded(id, at.x, y);
            break;
        case engine::TouchPhase::Cancelled:
            stage.touchCancelled(id, at.x, y);
            break;
    }
}

// Claims and counts every touch that reaches the node it listens on (usually the scene, so it
// hears only what everything in front lets through).
class TouchCounter {
public:
    void listenOn(engine::Node* node) {
        listener_ = engine::TouchListener::create();
        listener_->onTouchBegan = [this](engine::Touch*) {
            ++count;
            return true;
        };
        engine::EventDispatcher::getInstance().addListener(listener_.get(), node);
    }

    int count = 0;

private:
    engine::RefPtr<engine::TouchListener> listener_;
};
