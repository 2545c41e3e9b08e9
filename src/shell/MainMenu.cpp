/*
 * Creates the model and the view as children of the controller and stores both pointers for the
 * inherited accessors.
 */
#include "shell/MainMenu.h"

#include "shell/MainMenuView.h"

MainMenuModel* MainMenuModel::create() { return engine::createAutoreleased<MainMenuModel>(); }

MainMenu* MainMenu::create() { return engine::createAutoreleased<MainMenu>(); }

void MainMenu::instantiateModelAndView() {
    MainMenuModel* menuModel = MainMenuModel::create();
    addChild(menuModel);
    model = menuModel;
    MainMenuView* menuView = MainMenuView::create();
    addChild(menuView);
    view = menuView;
}

// The unchecked cast relies on instantiateModelAndView storing a MainMenuView in view.
MainMenuView* MainMenu::getMainMenuView() const { return static_cast<MainMenuView*>(getView()); }
