// The pool that autoreleased objects wait in until the end of the frame. Stage::step drains it after
// drawing; tests drain it explicitly. Main thread only; there is exactly one pool.
#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class Ref;

class AutoreleasePool {
public:
    static AutoreleasePool& getInstance();

    void addObject(Ref* object);
    // Releases every pooled reference once; objects autoreleased while draining wait for the next drain.
    void drain();
    bool contains(const Ref* object) const;
    std::size_t size() const { return objects_.size(); }

private:
    AutoreleasePool() = default;
    std::vector<Ref*> objects_;
};

}  // namespace engine
