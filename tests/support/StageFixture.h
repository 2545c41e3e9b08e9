// Test fixture for anything that runs through the Stage: a clean stage before and after each test, a
// running scene on request, and frame stepping.
#pragma once

#include "engine/base/AutoreleasePool.h"
#include "engine/host/Stage.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

class StageFixture : public ::testing::Test {
protected:
    static constexpr float FRAME = 1.f / 60.f;

    void SetUp() override { engine::Stage::getInstance().reset(); }
    void TearDown() override { engine::Stage::getInstance().reset(); }

    engine::Stage& stage() { return engine::Stage::getInstance(); }

    // Runs a fresh scene and returns it.
    engine::Scene* runScene() {
        engine::Scene* scene = engine::Scene::create();
        stage().runWithScene(scene);
        return scene;
    }

    void frames(int count, float dt = FRAME) {
        for (int i = 0; i < count; ++i)
            stage().step(dt);
    }
};
