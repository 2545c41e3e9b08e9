// The four win banners with their amounts, shown again every few seconds while the screen is up.
#include "GameAssets.h"
#include "Screens.h"

#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/host/Stage.h"
#include "minigames/WinPopupMessage.h"

namespace gallery {

namespace {

constexpr float kReplaySeconds = 4.0f;
constexpr float kBannerScale = 0.8f;

}  // namespace

engine::Scene* buildWinPopupScreen() {
    engine::Scene* scene = makeGameScene();
    const engine::Size win = engine::Stage::getInstance().getWinSize();
    const struct {
        eWinMessageType type;
        long long amount;
        float x, y;
    } banners[] = {
        {WIN_MESSAGE_WINNER, 2500, 0.27f, 0.69f},
        {WIN_MESSAGE_BIG_WIN, 1250000, 0.73f, 0.69f},
        {WIN_MESSAGE_SO_CLOSE, 50, 0.27f, 0.27f},
        {WIN_MESSAGE_PLAY_AGAIN, 10, 0.73f, 0.27f},
    };
    for (const auto& banner : banners) {
        // The popup scales itself from 0 to 1; a holder keeps four of them on one screen.
        engine::Node* holder = engine::Node::create();
        holder->setScale(kBannerScale);
        holder->setPosition(win.width * banner.x, win.height * banner.y);
        scene->addChild(holder);
        WinPopupMessage* popup = WinPopupMessage::create();
        if (popup == nullptr) continue;
        holder->addChild(popup);
        const eWinMessageType type = banner.type;
        const long long amount = banner.amount;
        popup->runAction(engine::RepeatForever::create(
            engine::Sequence::create({engine::CallFunc::create([popup, type, amount] { popup->show(type, amount); }),
                                      engine::DelayTime::create(kReplaySeconds)})));
    }
    return scene;
}

}  // namespace gallery
