// One finger (or the mouse, id 0) from touch-began to touch-ended, in design points.
#pragma once

#include "engine/base/Geometry.h"

namespace engine {

class Touch {
public:
    Touch(int id, const Vec2& location) : id_(id), start_(location), previous_(location), location_(location) {}

    int getId() const { return id_; }
    Vec2 getLocation() const { return location_; }
    Vec2 getPreviousLocation() const { return previous_; }
    Vec2 getStartLocation() const { return start_; }
    Vec2 getDelta() const { return location_ - previous_; }

    void moveTo(const Vec2& location) {
        previous_ = location_;
        location_ = location;
    }

private:
    int id_;
    Vec2 start_, previous_, location_;
};

}  // namespace engine
