// A mouse flick on the wheel through the real SDL host: the same drag over the same time spins the
// wheel the same at a 125 Hz and a 1000 Hz mouse, because the host's moves reach the game once per
// frame, merged, as a touch screen's do.
#include "minigames/wheel/SpinTheWheelScene.h"

#include "engine/host/SdlHost.h"
#include "game/minigames/MiniGameFixture.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

class WheelFlickRateTest : public MiniGameFixture {
protected:
    void SetUp() override {
        MiniGameFixture::SetUp();
        engine::HostOptions options;
        options.headless = true;
        host = std::make_unique<engine::SdlHost>(options);
        ASSERT_TRUE(host->open("flick"));
    }
    void TearDown() override {
        host.reset();
        MiniGameFixture::TearDown();
    }

    struct Spin {
        bool paid = false;
        float speed = 0;
    };

    // Drags down the wheel's right side from 30 degrees above 3 o'clock to 30 below over six frames, the
    // mouse reporting `hertz` times a second, and reads the wheel in the frame of the release.
    Spin flickAt(int hertz) {
        SpinTheWheelScene* wheel = show(SpinTheWheelScene::create());
        user().tickets = 1;
        const engine::Vec2 centre = wheel->wheel->getPosition();
        const float radius = 0.45f * wheel->wheel->getContentSize().height;
        const auto at = [&](double seconds) {
            const double degrees = 30.0 - 60.0 * std::min(1.0, seconds / DRAG_SECONDS);
            const double radians = degrees * M_PI / 180.0;
            return centre + engine::Vec2(static_cast<float>(radius * std::cos(radians)),
                                         static_cast<float>(radius * std::sin(radians)));
        };
        push(SDL_MOUSEBUTTONDOWN, at(0));
        frame();
        // Six whole frames; each frame's reports go in before it runs, the release with the last.
        int sent = 0;
        for (int f = 1; f <= DRAG_FRAMES; ++f) {
            const double frameEnd = f * static_cast<double>(FRAME);
            while ((sent + 1.0) / hertz <= frameEnd + 1e-9) {
                ++sent;
                push(SDL_MOUSEMOTION, at(static_cast<double>(sent) / hertz));
            }
            if (f == DRAG_FRAMES) push(SDL_MOUSEBUTTONUP, at(DRAG_SECONDS));
            frame();
        }
        return {user().tickets == 0 && wheel->isSpinning(), wheel->getPhysics().speed};
    }

    void push(Uint32 type, engine::Vec2 design) {
        const engine::Vec2 pixel = stage().designToWindow(design);
        SDL_Event event{};
        event.type = type;
        if (type == SDL_MOUSEMOTION) {
            event.motion.x = static_cast<Sint32>(std::lround(pixel.x));
            event.motion.y = static_cast<Sint32>(std::lround(pixel.y));
            event.motion.state = SDL_BUTTON_LMASK;
        } else {
            event.button.button = SDL_BUTTON_LEFT;
            event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            event.button.x = static_cast<Sint32>(std::lround(pixel.x));
            event.button.y = static_cast<Sint32>(std::lround(pixel.y));
        }
        ASSERT_EQ(SDL_PushEvent(&event), 1);
    }
    void frame() {
        host->pollEvents();
        stage().step(FRAME);
    }

    static constexpr int DRAG_FRAMES = 6;
    static constexpr double DRAG_SECONDS = DRAG_FRAMES * static_cast<double>(FRAME);
    std::unique_ptr<engine::SdlHost> host;
};

TEST_F(WheelFlickRateTest, TheSameDragSpinsTheWheelAlikeAtEveryMouseRate) {
    const Spin slow = flickAt(125);
    const Spin fast = flickAt(1000);
    EXPECT_TRUE(slow.paid);
    EXPECT_TRUE(fast.paid);
    // Clockwise, and alike: the rates differ only in where a frame's last report falls (up to 8 ms early).
    EXPECT_GT(slow.speed, 0.f);
    EXPECT_NEAR(fast.speed, slow.speed, 0.1f * slow.speed);
}

}  // namespace
