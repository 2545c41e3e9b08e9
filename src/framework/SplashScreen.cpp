/*
 * The scene holds a controller, which creates the model and the view. When the view's timeline
 * ends, the call travels from view to controller to model, and the model replaces the splash with
 * the main menu through the scene manager.
 */
#include "framework/SplashScreen.h"

#include "framework/GWSceneManager.h"
#include "framework/SplashScreenView.h"
#include "shell/MainMenuScene.h"

SplashScreenModel* SplashScreenModel::create() { return engine::createAutoreleased<SplashScreenModel>(); }

void SplashScreenModel::onSplashScreenEnd() {
    GWSceneManager::sharedSceneManager()->runScene(MainMenuScene::create(true));
}

SplashScreen* SplashScreen::create() { return engine::createAutoreleased<SplashScreen>(); }

void SplashScreen::instantiateModelAndView() {
    auto* splashModel = SplashScreenModel::create();
    addChild(splashModel);
    model = splashModel;
    auto* splashView = SplashScreenView::create();
    if (splashView != nullptr) {
        // The view reports its end only through this pointer, so it is set before the view joins
        // the tree.
        splashView->setParentSplashScreen(this);
        addChild(splashView);
    }
    view = splashView;
}

void SplashScreen::onSplashScreenEnd() {
    // The cast relies on instantiateModelAndView having stored a SplashScreenModel.
    if (auto* splashModel = static_cast<SplashScreenModel*>(getModel())) splashModel->onSplashScreenEnd();
}

SplashScreenScene* SplashScreenScene::create() { return engine::createAutoreleased<SplashScreenScene>(); }

bool SplashScreenScene::init() {
    if (!GWScene::init()) return false;
    // Set after the base init, which resets the name to ""; runScene later reads it for analytics.
    sceneName = SCENE_NAME;
    SplashScreen* controller = SplashScreen::create();
    if (controller == nullptr) return false;
    addChild(controller);
    return true;
}
