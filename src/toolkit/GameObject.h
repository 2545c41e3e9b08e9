// A thing in an action scene's world: an enabled and a paused flag, and two
// circles, one for hits and one for spawn checks, placed relative to the
// node's content size and scaled with the node. Concrete objects say what
// they do each step (tick). Pausing here is the object's own flag: it does
// not stop the node's actions or updates.
#pragma once

#include "engine/base/Geometry.h"
#include "toolkit/SwitchableNode.h"

class GameObject : public SwitchableNode {
public:
    bool init() override { return Node::init(); }

    virtual float getCollisionRadius() const { return collisionRadius; }
    virtual engine::Vec2 getRelativeCollisionOffset() const { return relativeCollisionOffset; }
    virtual engine::Vec2 getLocalCollisionPosition() const { return getPosition() + getLocalCollisionOffset(); }
    virtual engine::Vec2 getWorldCollisionPosition() const { return getPosition() + getWorldCollisionOffset(); }
    virtual engine::Vec2 getLocalCollisionOffset() const { return localOffset(relativeCollisionOffset); }
    virtual engine::Vec2 getWorldCollisionOffset() const { return worldOffset(relativeCollisionOffset); }
    // Refused for a negative radius (neither radius changes).
    virtual bool setCollisionRadius(float radius, bool alsoSpawn = false);
    virtual void setRelativeCollisionOffset(const engine::Vec2& offset, bool alsoSpawn = false);
    virtual void setRelativeCollisionOffset(float x, float y, bool alsoSpawn = false) {
        setRelativeCollisionOffset(engine::Vec2(x, y), alsoSpawn);
    }

    virtual float getSpawnCollisionRadius() const { return spawnCollisionRadius; }
    virtual engine::Vec2 getRelativeSpawnCollisionOffset() const { return relativeSpawnCollisionOffset; }
    virtual engine::Vec2 getLocalSpawnCollisionPosition() const { return getPosition() + getLocalSpawnCollisionOffset(); }
    virtual engine::Vec2 getWorldSpawnCollisionPosition() const { return getPosition() + getWorldSpawnCollisionOffset(); }
    virtual engine::Vec2 getLocalSpawnCollisionOffset() const { return localOffset(relativeSpawnCollisionOffset); }
    virtual engine::Vec2 getWorldSpawnCollisionOffset() const { return worldOffset(relativeSpawnCollisionOffset); }
    virtual bool setSpawnCollisionRadius(float radius);
    virtual void setRelativeSpawnCollisionOffset(const engine::Vec2& offset) { relativeSpawnCollisionOffset = offset; }
    virtual void setRelativeSpawnCollisionOffset(float x, float y) { setRelativeSpawnCollisionOffset(engine::Vec2(x, y)); }

    // Circles touch when the distance between centres is at most the sum of
    // the scaled radii; a radius of 0 never touches. An object never hits itself.
    virtual bool checkCollision(const GameObject* other) const;
    virtual bool checkCollision(const engine::Vec2& point, float radius) const;
    virtual bool checkCollision(float x, float y, float radius) const;
    virtual bool checkSpawnCollision(const GameObject* other) const;
    virtual bool checkSpawnCollision(const engine::Vec2& point, float radius) const;
    virtual bool checkSpawnCollision(float x, float y, float radius) const;

    // What the object does in one step of its system.
    virtual void tick(float seconds) = 0;

private:
    engine::Vec2 localOffset(const engine::Vec2& relative) const;
    engine::Vec2 worldOffset(const engine::Vec2& relative) const;

    float collisionRadius = 0;
    engine::Vec2 relativeCollisionOffset;
    float spawnCollisionRadius = 0;
    engine::Vec2 relativeSpawnCollisionOffset;
};
