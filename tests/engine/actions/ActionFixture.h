// A node in a running scene, past the Stage's first (dt = 0) frame, so the next step is "frame N+1".
#pragma once

#include "engine/scene/Node.h"

#include "support/StageFixture.h"

class ActionFixture : public StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        scene = runScene();
        node = engine::Node::create();
        scene->addChild(node);
        frames(1);
    }

    engine::Scene* scene = nullptr;
    engine::Node* node = nullptr;
};
