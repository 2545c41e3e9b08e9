/*
 * Runs the scene that follows the splash, built by one stored function that all splashes share.
 * The scene adds a controller, whose instantiateModelAndView adds the model and the view. When its
 * timeline ends, the view calls the controller, the controller calls the model, and the model runs
 * whatever scene the function builds, so the function has to be set before that moment.
 */
#include "framework/SplashScreen.h"

#include "framework/GWSceneManager.h"
#include "framework/SplashScreenView.h"

#include <utility>

namespace {

// Built on first use, so setNextScene works even when called during static initialisation.
SplashScreenScene::NextScene& nextScene() {
    static SplashScreenScene::NextScene next;
    return next;
}

}  // namespace

SplashScreenModel* SplashScreenModel::create() { return engine::createAutoreleased<SplashScreenModel>(); }

void SplashScreenModel::onSplashScreenEnd() {
    if (nextScene()) GWSceneManager::sharedSceneManager()->runScene(nextScene()());
}

SplashScreen* SplashScreen::create() { return engine::createAutoreleased<SplashScreen>(); }

void SplashScreen::instantiateModelAndView() {
    auto* splashModel = SplashScreenModel::create();
    addChild(splashModel);
    model = splashModel;
    auto* splashView = SplashScreenView::create();
    if (splashView != nullptr) {
        // Without this pointer the view's end report goes nowhere and the next scene does not
        // open.
        splashView->setParentSplashScreen(this);
        addChild(splashView);
    }
    view = splashView;
}

void SplashScreen::onSplashScreenEnd() {
    if (auto* splashModel = static_cast<SplashScreenModel*>(getModel())) splashModel->onSplashScreenEnd();
}

void SplashScreenScene::setNextScene(NextScene next) { nextScene() = std::move(next); }

SplashScreenScene* SplashScreenScene::create() { return engine::createAutoreleased<SplashScreenScene>(); }

bool SplashScreenScene::init() {
    if (!GWScene::init()) return false;
    sceneName = SCENE_NAME;
    SplashScreen* controller = SplashScreen::create();
    if (controller == nullptr) return false;
    addChild(controller);
    return true;
}
