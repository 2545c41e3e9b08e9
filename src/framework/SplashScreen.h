// The first screen: the maker's splash and logo cross-fading into the felt and the game's logo over
// three seconds, then the main menu. It takes no input and cannot be skipped. The scene, its
// controller and model live here; the pictures and their timeline in SplashScreenView.
#pragma once

#include "framework/GWController.h"
#include "framework/GWModel.h"
#include "framework/GWScene.h"

class SplashScreenModel : public GWModel {
public:
    static SplashScreenModel* create();
    // Opens the main menu through the scene manager.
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

    static SplashScreenScene* create();
    bool init() override;
};
