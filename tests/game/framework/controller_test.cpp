#include "framework/GWController.h"
#include "framework/GWModel.h"
#include "framework/GWView.h"

#include <gtest/gtest.h>

namespace {

// Builds its model and view as told, so both the normal order and a failure can be shown.
class Controller : public GWController {
public:
    static Controller* create(bool makeView) {
        return engine::createAutoreleasedWith<Controller>([makeView](Controller& c) {
            c.makeView = makeView;
            return c.init();
        });
    }
    void instantiateModelAndView() override {
        model = new GWModel();
        model->autorelease();
        addChild(model);
        if (!makeView) return;
        view = new GWView();
        view->autorelease();
        addChild(view);
    }
    bool makeView = true;
};

TEST(Controller, InitCreatesTheModelThenTheViewAsChildren) {
    Controller* controller = Controller::create(true);
    ASSERT_NE(controller, nullptr);
    ASSERT_EQ(controller->getChildrenCount(), 2u);
    EXPECT_EQ(controller->getChildren()[0], controller->getModel());
    EXPECT_EQ(controller->getChildren()[1], controller->getView());
    // The hooks take no touch by default.
    EXPECT_FALSE(controller->onTouchBegan(nullptr));
}

TEST(Controller, AControllerLeftWithoutItsViewFailsToCreate) { EXPECT_EQ(Controller::create(false), nullptr); }

}  // namespace
