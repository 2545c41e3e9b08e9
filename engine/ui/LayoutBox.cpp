/*
 * Builds a Node of a given size, setting the size only once Node::init has succeeded.
 */
#include "engine/ui/LayoutBox.h"

namespace engine {

LayoutBox* LayoutBox::create() { return createAutoreleased<LayoutBox>(); }

LayoutBox* LayoutBox::create(const Size& size) { return createAutoreleased<LayoutBox>(size); }

bool LayoutBox::init(const Size& size) {
    if (!Node::init()) return false;
    setContentSize(size);
    return true;
}

}  // namespace engine
