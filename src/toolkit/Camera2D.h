// Scrolls the world drawn under it so that a target object stays centred
// horizontally and at 60 % of the window's height. The target is not owned.
// The first camera made becomes the shared instance; a destroyed camera is
// never handed out.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"
#include "toolkit/GameObject.h"

class Camera2D : public engine::Node {
public:
    static constexpr float TARGET_SCREEN_X = 0.5f;
    static constexpr float TARGET_SCREEN_Y = 0.6f;

    static Camera2D* create(GameObject* target = nullptr);
    Camera2D();
    ~Camera2D() override;
    using Node::init;
    virtual bool init(GameObject* target);

    virtual bool isEnabled() const { return enabled; }
    virtual void setEnabled(bool value) { enabled = value; }
    virtual void enable() { setEnabled(true); }
    virtual void disable() { setEnabled(false); }
    virtual bool toggleEnabled();

    GameObject* getTarget() const { return target; }
    void setTarget(GameObject* object) { target = object; }
    void clearTarget() { target = nullptr; }

    const engine::Vec2& getOffset() const { return offset; }
    // Stores the offset and moves the camera node there.
    void setOffset(const engine::Vec2& value);
    void setOffset(float x, float y) { setOffset(engine::Vec2(x, y)); }
    // Forgets the offset without moving the node.
    virtual void reset() { offset = engine::Vec2(); }

    engine::Vec2 getWorldPositionFromScreenPoint(const engine::Vec2& point) const { return point - offset; }
    engine::Vec2 getWorldPositionFromScreenPoint(float x, float y) const {
        return getWorldPositionFromScreenPoint(engine::Vec2(x, y));
    }
    engine::Vec2 getScreenPointFromWorldPosition(const engine::Vec2& point) const { return point + offset; }
    engine::Vec2 getScreenPointFromWorldPosition(float x, float y) const {
        return getScreenPointFromWorldPosition(engine::Vec2(x, y));
    }

    void update(float dt) override;

    static Camera2D* getInstance() { return instance; }
    void updateInstance() { instance = this; }

private:
    static Camera2D* instance;
    bool enabled = true;
    engine::Vec2 offset;
    GameObject* target = nullptr;
};
