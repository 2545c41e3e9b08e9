/*
 * Makes scenes and sizes them to the window through makeWindowSized in init.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/WindowSized.h"

namespace engine {

Scene* Scene::create() { return createAutoreleased<Scene>(); }

bool Scene::init() {
    makeWindowSized(*this);
    return true;
}

}  // namespace engine
