// The controller of a model-view-controller triple in which each part is a scene-graph node: init
// calls instantiateModelAndView, which creates the model and then the view as children. Public
// operations of a controller forward to its model (state) or view (drawing). The touch operations
// are hooks only: a controller that wants touches binds its own listener to them.
#pragma once

#include "engine/scene/Node.h"

namespace engine {
class Touch;
}

class GWModel;
class GWView;

class GWController : public engine::Node {
public:
    bool init() override;

    virtual bool onTouchBegan(engine::Touch* touch);
    virtual void onTouchMoved(engine::Touch* touch);
    virtual void onTouchEnded(engine::Touch* touch);
    // Creates the model and the view, adds them as children in that order and stores them in model
    // and view. The controller's init fails when either is left null.
    virtual void instantiateModelAndView() = 0;

    GWModel* getModel() const { return model; }
    GWView* getView() const { return view; }

protected:
    GWModel* model = nullptr;
    GWView* view = nullptr;
};
