/*
 * Tests an object's hit circle or spawn circle against a point with a radius or against another
 * object. The overloads reduce their arguments to a centre and a radius and end in one shared
 * circle test. Positions and radii are read through virtual getters, so a subclass that overrides
 * one changes the tests too.
 */
#include "toolkit/GameObject.h"

#include <cmath>

namespace {

// The passed radius must already be scaled. With radius 3, ownRadius 2 and ownScale 1.5 the reach
// is 6, so centres exactly 6 apart still touch.
bool circlesTouch(const engine::Vec2& centre, float ownRadius, float ownScale, float x, float y, float radius) {
    // Negated comparisons also refuse a NaN radius, along with zero and negative ones.
    if (!(radius > 0) || !(ownRadius > 0)) return false;
    const double dx = static_cast<double>(x) - centre.x;
    const double dy = static_cast<double>(y) - centre.y;
    return static_cast<double>(radius) + static_cast<double>(ownRadius) * ownScale >= std::sqrt(dx * dx + dy * dy);
}

}  // namespace

bool GameObject::setCollisionRadius(float radius, bool alsoSpawn) {
    if (radius < 0) return false;
    collisionRadius = radius;
    if (alsoSpawn) setSpawnCollisionRadius(radius);
    return true;
}

void GameObject::setRelativeCollisionOffset(const engine::Vec2& offset, bool alsoSpawn) {
    relativeCollisionOffset = offset;
    if (alsoSpawn) setRelativeSpawnCollisionOffset(offset);
}

bool GameObject::setSpawnCollisionRadius(float radius) {
    if (radius < 0) return false;
    spawnCollisionRadius = radius;
    return true;
}

// The offset is a fraction of the content size: 0.5 of a width of 40 gives 20.
engine::Vec2 GameObject::localOffset(const engine::Vec2& relative) const {
    return engine::Vec2(relative.x * getContentSize().width, relative.y * getContentSize().height);
}

engine::Vec2 GameObject::worldOffset(const engine::Vec2& relative) const {
    const engine::Vec2 local = localOffset(relative);
    return engine::Vec2(local.x * getScaleX(), local.y * getScaleY());
}

bool GameObject::checkCollision(float x, float y, float radius) const {
    return circlesTouch(getWorldCollisionPosition(), getCollisionRadius(), getScale(), x, y, radius);
}

bool GameObject::checkCollision(const engine::Vec2& point, float radius) const {
    return checkCollision(point.x, point.y, radius);
}

bool GameObject::checkCollision(const GameObject* other) const {
    if (other == nullptr || other == this) return false;
    // The other object's radius is scaled here because circlesTouch() applies only this object's
    // scale.
    return checkCollision(other->getWorldCollisionPosition(), other->getCollisionRadius() * other->getScale());
}

bool GameObject::checkSpawnCollision(float x, float y, float radius) const {
    return circlesTouch(getWorldSpawnCollisionPosition(), getSpawnCollisionRadius(), getScale(), x, y, radius);
}

bool GameObject::checkSpawnCollision(const engine::Vec2& point, float radius) const {
    return checkSpawnCollision(point.x, point.y, radius);
}

bool GameObject::checkSpawnCollision(const GameObject* other) const {
    if (other == nullptr || other == this) return false;
    return checkSpawnCollision(other->getWorldSpawnCollisionPosition(),
                               other->getSpawnCollisionRadius() * other->getScale());
}
