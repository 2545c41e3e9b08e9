// Drives the Stage as a player would: a running scene, touches given in design
// points (turned into window pixels), frames stepped with chosen durations.
#pragma once

#include "engine/render/NullRenderer.h"
#include "support/StageFixture.h"

namespace testing_support {

class StageTest : public StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        stage().setFrameSize(960, 640);
        stage().setDesignResolutionSize(960, 640, engine::ResolutionPolicy::FixedHeight);
        stage().setRenderer(&renderer);
        scene = engine::Scene::create();
        stage().runWithScene(scene.get());
        stage().step(0);  // the first frame runs with dt = 0
    }
    void TearDown() override {
        StageFixture::TearDown();
        stage().setRenderer(nullptr);
    }

    // Window pixels have y down; with a 1:1 design resolution only y flips.
    void began(float x, float y, int id = 0) { stage().touchBegan(id, x, 640 - y); }
    void moved(float x, float y, int id = 0) { stage().touchMoved(id, x, 640 - y); }
    void ended(float x, float y, int id = 0) { stage().touchEnded(id, x, 640 - y); }
    void cancelled(float x, float y, int id = 0) { stage().touchCancelled(id, x, 640 - y); }

    engine::NullRenderer renderer;
    engine::RefPtr<engine::Scene> scene;
};

}  // namespace testing_support
