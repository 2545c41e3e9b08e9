// Stage fixture for widgets drawn with the game's generated art: a 1024 x 768 window (so
// dynamicSize(x) is x), search paths over the built Large pictures (that class's design size) and the sound folders, a
// silent audio backend that records what plays, and the shared AudioManager.
#pragma once

#include "audio/AudioManager.h"
#include "engine/audio/SilentAudio.h"
#include "engine/files/FileUtils.h"
#include "support/StageFixture.h"

#include <memory>
#include <string>
#include <vector>

class GameArtStage : public StageFixture {
protected:
    static constexpr float WIDTH = 1024;
    static constexpr float HEIGHT = 768;

    void SetUp() override {
        StageFixture::SetUp();
        stage().setFrameSize(WIDTH, HEIGHT);
        stage().setDesignResolutionSize(WIDTH, HEIGHT, engine::ResolutionPolicy::FixedHeight);
        engine::FileUtils::getInstance().setSearchPaths(
            {"GameResources/Large/", "FrameworkResources/Large/", "GameResources/sfx/", "FrameworkResources/sfx/"});
        auto backend = std::make_unique<engine::SilentAudio>();
        silent = backend.get();
        engine::AudioEngine::setBackend(std::move(backend));
        audio.updateInstance();
    }
    void TearDown() override {
        StageFixture::TearDown();
        engine::AudioEngine::setBackend(nullptr);
        engine::FileUtils::getInstance().reset();
    }

    // Effect files played so far, in order.
    std::vector<std::string> played() const {
        std::vector<std::string> files;
        for (const auto& effect : silent->effects())
            files.push_back(effect.file);
        return files;
    }

    // A tap at a design point; the frame is the design size, y down in window pixels.
    void tap(float x, float y) {
        stage().touchBegan(0, x, HEIGHT - y);
        stage().touchEnded(0, x, HEIGHT - y);
        frames(1);
    }
    void tapNode(const engine::Node* node) {
        const engine::Vec2 centre = node->convertToWorldSpace(
            engine::Vec2(node->getContentSize().width / 2, node->getContentSize().height / 2));
        tap(centre.x, centre.y);
    }

    AudioManager audio;
    engine::SilentAudio* silent = nullptr;
};
