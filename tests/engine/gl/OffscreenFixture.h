// Fixture for pixel probes: one hidden 64x64 offscreen window per suite (real
// GL through EGL), a clean Stage drawing a fresh scene for each test, and
// reads of the frame just drawn (origin bottom-left, as design points).
#pragma once

#include "engine/host/SdlHost.h"
#include "engine/host/Stage.h"
#include "engine/render/GLFunctions.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <ostream>
#include <vector>

namespace engine {
inline std::ostream& operator<<(std::ostream& out, const Color4B& c) {
    return out << "(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << "," << int(c.a) << ")";
}
}  // namespace engine

// The pixel at (x, y) of the frame just drawn, origin bottom-left, opaque.
inline engine::Color4B readPixel(int x, int y) {
    std::uint8_t rgba[4] = {};
    engine::gl::ReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return {rgba[0], rgba[1], rgba[2], 255};
}

class OffscreenFixture : public ::testing::Test {
public:
    static constexpr int kSize = 64;

protected:
    static void SetUpTestSuite() {
        engine::HostOptions options;
        options.windowWidth = kSize;
        options.windowHeight = kSize;
        options.headless = true;
        host_ = std::make_unique<engine::SdlHost>(options);
        ASSERT_TRUE(host_->open());
    }
    static void TearDownTestSuite() { host_.reset(); }

    void SetUp() override {
        ASSERT_TRUE(host_ && engine::gl::isAvailable());
        useDesignSize(kSize);
    }
    void TearDown() override { engine::Stage::getInstance().reset(); }

    // Restarts the Stage with a design size of `points` square over the 64x64
    // framebuffer, running a fresh empty scene.
    void useDesignSize(float points) {
        engine::Stage& stage = engine::Stage::getInstance();
        stage.reset();
        stage.setRenderer(&host_->renderer());
        stage.setFrameSize(kSize, kSize);
        stage.setDesignResolutionSize(points, points, engine::ResolutionPolicy::FixedHeight);
        scene_ = engine::Scene::create();
        stage.runWithScene(scene_);
    }

    void drawFrame(float dt = 1.0f / 60) { engine::Stage::getInstance().step(dt); }

    engine::Color4B pixel(int x, int y) const { return readPixel(x, y); }

    static bool near(const engine::Color4B& a, const engine::Color4B& b, int tolerance = 3) {
        return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
    }

public:
    // A width x height texture split into two colours: left|right, or top|bottom.
    static engine::Texture2D* twoColours(int width, int height, engine::Color4B first, engine::Color4B second,
                                         bool sideBySide) {
        std::vector<std::uint8_t> pixels;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const bool isFirst = sideBySide ? x < width / 2 : y < height / 2;
                const engine::Color4B& c = isFirst ? first : second;
                pixels.insert(pixels.end(), {c.r, c.g, c.b, c.a});
            }
        }
        return engine::Texture2D::createWithPixels(pixels.data(), width, height);
    }

protected:
    static inline std::unique_ptr<engine::SdlHost> host_;
    engine::Scene* scene_ = nullptr;
};

constexpr engine::Color4B kBlack{0, 0, 0, 255};
constexpr engine::Color4B kWhite{255, 255, 255, 255};
constexpr engine::Color4B kRed{255, 0, 0, 255};
constexpr engine::Color4B kGreen{0, 255, 0, 255};
constexpr engine::Color4B kBlue{0, 0, 255, 255};
