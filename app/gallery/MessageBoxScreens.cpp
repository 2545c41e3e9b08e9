// Message boxes as the game shows them: the daily bonus with one button and the close button, and a
// box with a subtitle, a picture and four buttons (the first faded).
#include "GameAssets.h"
#include "Screens.h"

#include "engine/actions/InstantActions.h"
#include "widgets/GWMessageBox.h"

namespace gallery {

namespace {

// The box opens once the scene runs, as it does over a screen the player is on.
engine::Scene* sceneOpening(void (*open)()) {
    engine::Scene* scene = makeGameScene();
    scene->runAction(engine::CallFunc::create(open));
    return scene;
}

}  // namespace

engine::Scene* buildMessageBoxOneButtonScreen() {
    return sceneOpening([] {
        GWMessageBox::show("Daily Bonus!", "You have received a free daily ticket! Play now to win some free chips!",
                           nullptr);
    });
}

engine::Scene* buildMessageBoxFourButtonsScreen() {
    return sceneOpening([] {
        GWMessageBoxButtonInfo close{"Close", nullptr, true};
        GWMessageBoxButtonInfo wheel{"Lucky Wheel", nullptr, false};
        GWMessageBoxButtonInfo scratch{"Scratch Card", nullptr, false};
        GWMessageBoxButtonInfo more{"Get More", nullptr, false};
        // The picture moves the text right by a tenth of the width, so the message is kept short.
        GWMessageBox::show("Lucky Wheel", "1 ticket left", "Spin the wheel for free chips!", "main_MGWheel.png", &close,
                           &wheel, &scratch, &more, nullptr);
    });
}

}  // namespace gallery
