/*
 * Gives the player one ticket when userPlayedToday says no, announces it, then records today as
 * the last day played. Without a header bar check returns before touching anything, so the grant
 * is left to a later call.
 */
#include "shell/GWDailyTicket.h"

#include "engine/actions/InstantActions.h"
#include "framework/GWScene.h"
#include "framework/GWSceneManager.h"
#include "shell/CalendarDate.h"
#include "shell/GWDateChecks.h"
#include "shell/GWPlatformCalls.h"
#include "shell/GWUserData.h"
#include "shell/GWUserDataSave.h"
#include "shell/HeaderBar.h"
#include "widgets/GWMessageBox.h"

#include <cstring>

namespace GWDailyTicket {

namespace {

bool isMiniGameScene(const GWScene* scene) {
    if (scene == nullptr) return false;
    const char* name = scene->getSceneName();
    return std::strcmp(name, WHEEL_SCENE_NAME) == 0 || std::strcmp(name, SCRATCH_SCENE_NAME) == 0;
}

void showMessage() {
    // Inside either mini-game there is only a button to acknowledge the message; elsewhere the
    // player may choose Play, which starts a mini-game through the header bar.
    if (isMiniGameScene(GWSceneManager::sharedSceneManager()->currentScene())) {
        GWMessageBoxButtonInfo okay{GWMessageBox::DEFAULT_BUTTON_TEXT, nullptr, false};
        GWMessageBox::show(TITLE, MESSAGE, &okay, nullptr);
        return;
    }
    // The bar current when Play is pressed, which may have replaced the one on screen now.
    engine::CallFunc* play = engine::CallFunc::create([] {
        if (HeaderBar* bar = HeaderBar::getCurrentInstance()) bar->onStartMiniGame();
    });
    GWMessageBoxButtonInfo later{"Later", nullptr, true};
    GWMessageBoxButtonInfo playButton{"Play", play, false};
    GWMessageBox::show(TITLE, MESSAGE, &later, &playButton, nullptr);
}

}  // namespace

void check() {
    if (HeaderBar::getCurrentInstance() == nullptr) return;
    if (GWHelperFunctions::userPlayedToday()) return;
    GWUserData* data = GWUserData::sharedUserData();
    data->addTickets(1);
    showMessage();
    const CalendarDate today;
    // Only the date changes; lastPlayed keeps its time of day. Saving follows both changes, so the
    // ticket and the date that blocks a second one are stored together.
    data->lastPlayed.setDate(today.year(), today.month(), today.day());
    saveUserData();
    GWHelperFunctions::scheduleTicketNotification();
    GWHelperFunctions::trackEvent(EVENT);
}

}  // namespace GWDailyTicket
