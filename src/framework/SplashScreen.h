// The first screen: the maker's splash and logo cross-fading into the felt and the game's logo over
// three seconds, then the scene the application names (the main menu). It takes no input and cannot be
// skipped. The scene, its controller and model live here; the pictures and their timeline in
// SplashScreenView.
#pragma once

#include <functional>

#include "framework/GWController.h"
#include "framework/GWModel.h"
#include "framework/GWScene.h"

class SplashScreenModel : public GWModel {
public:
    static SplashScreenModel* create();
    // Opens the next scene through the scene manager; nothing without one.
    void onSplashScreenEnd();
};

class SplashScreen : public GWController {
public:
    static SplashScreen* create();
    void instantiateModelAndView() override;
    // Reported by the view when its timeline ends; passed to the model.
    void onSplashScreenEnd();
};

class SplashScreenScene : public GWScene {
public:
    static constexpr const char* SCENE_NAME = "Splash Screen";

    // Builds the scene the splash hands over to; null builds nothing.
    using NextScene = std::function<GWScene*()>;

    static SplashScreenScene* create();
    bool init() override;

    // The scene every splash opens when it ends. The application sets it (the framework cannot know its
    // screens); an empty function leaves the splash on screen.
    static void setNextScene(NextScene next);
};
