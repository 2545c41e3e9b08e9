/*
 * Recomputes the offset from the target and the window size on each update and moves the node
 * there; the constructor claims the shared instance only when none is set.
 */
#include "toolkit/Camera2D.h"

#include "engine/host/Stage.h"

Camera2D* Camera2D::instance = nullptr;

Camera2D* Camera2D::create(GameObject* target) { return engine::createAutoreleased<Camera2D>(target); }

Camera2D::Camera2D() {
    if (instance == nullptr) instance = this;
}

Camera2D::~Camera2D() {
    if (instance == this) instance = nullptr;
}

bool Camera2D::init(GameObject* object) {
    if (!Node::init()) return false;
    setTarget(object);
    scheduleUpdate();
    return true;
}

bool Camera2D::toggleEnabled() {
    setEnabled(!isEnabled());
    return isEnabled();
}

void Camera2D::setOffset(const engine::Vec2& value) {
    offset = value;
    setPosition(value);
}

void Camera2D::update(float) {
    if (!enabled || target == nullptr) return;
    const engine::Size window = engine::Stage::getInstance().getWinSize();
    // In a 1000 by 500 window, a target at (800, 100) gives the offset (-300, 200) and appears at
    // (500, 300).
    setOffset(window.width * TARGET_SCREEN_X - target->getPositionX(),
              window.height * TARGET_SCREEN_Y - target->getPositionY());
}
