// The main menu's controller and its stateless model; the view (MainMenuView) draws the tables.
#pragma once

#include "framework/GWController.h"
#include "framework/GWModel.h"

class MainMenuView;

class MainMenuModel : public GWModel {
public:
    static MainMenuModel* create();
};

class MainMenu : public GWController {
public:
    static MainMenu* create();
    void instantiateModelAndView() override;
    MainMenuView* getMainMenuView() const;
};
