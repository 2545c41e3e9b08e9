/*
 * Clears both pointers before calling the creation hook, so init succeeds only if that call stored
 * a model and a view.
 */
#include "framework/GWController.h"

bool GWController::init() {
    if (!engine::Node::init()) return false;
    model = nullptr;
    view = nullptr;
    instantiateModelAndView();
    return model != nullptr && view != nullptr;
}

bool GWController::onTouchBegan(engine::Touch* /*touch*/) { return false; }
void GWController::onTouchMoved(engine::Touch* /*touch*/) {}
void GWController::onTouchEnded(engine::Touch* /*touch*/) {}
