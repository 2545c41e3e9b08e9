/*
 * Checks loading, caching and reloading of custom shader programs. The fixture writes a small
 * fragment shader into a temporary asset folder and points FileUtils at it, so the helpers read
 * their sources from there. Source texts are compared instead of rendered results, which is why no
 * graphics context is needed. The last test covers the helpers that take a node.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/base/AutoreleasePool.h"
#include "engine/files/FileUtils.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/ShaderSources.h"
#include "engine/scene/Sprite.h"
#include "platform/GWSceneHelpers.h"
#include "platform/GWShaders.h"
#include "support/TempDir.h"

namespace {

// No GL context: programs keep their sources and build on first use.
class Shaders : public ::testing::Test {
protected:
    // The helpers are given a bare file name or a kind and look under "shaders/" in the asset
    // root, so the file has to sit in that subfolder.
    void SetUp() override {
        assets.write("shaders/GWVerticalGradient.fsh", gradient);
        engine::FileUtils::getInstance().setAssetRoot(assets.path());
    }
    // Objects left in the autorelease pool are let go here, so they do not live on into the next
    // test, and FileUtils stops pointing at a folder that is about to disappear.
    void TearDown() override {
        engine::AutoreleasePool::getInstance().drain();
        engine::FileUtils::getInstance().reset();
    }

    const std::string gradient = "void main() { gl_FragColor = v_fragmentColor; }\n";
    TempDir assets;
};

TEST_F(Shaders, LoadShaderPairsTheBuiltInVertexShaderWithTheFile) {
    // Starts with the position-colour pair, which differs from what loadShader sets, so the checks
    // below show that both sources were replaced.
    engine::RefPtr<engine::ShaderProgram> program(
        engine::ShaderProgram::create(engine::shaders::kPositionColorVertex, engine::shaders::kPositionColorFragment));
    ASSERT_TRUE(program);
    EXPECT_TRUE(GWHelperFunctions::loadShader("GWVerticalGradient.fsh", program.get()));
    EXPECT_EQ(program->vertexSource(), engine::shaders::kPositionTextureColorVertex);
    EXPECT_EQ(program->fragmentSource(), gradient);

    // A file that cannot be found leaves an empty fragment source, not the gradient loaded before.
    GWHelperFunctions::loadShader("Missing.fsh", program.get());
    EXPECT_EQ(program->fragmentSource(), "");
    EXPECT_FALSE(GWHelperFunctions::loadShader("GWVerticalGradient.fsh", nullptr));
}

TEST_F(Shaders, TheGradientIsMadeOnceAndReloadedInPlace) {
    engine::ShaderProgram* first = GWHelperFunctions::getShader(GWHelperFunctions::SHADER_VERTICAL_GRADIENT);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->fragmentSource(), gradient);
    // A second request returns the same object, so callers share one program. Kind 1 has no shader
    // and gives null.
    EXPECT_EQ(GWHelperFunctions::getShader(GWHelperFunctions::SHADER_VERTICAL_GRADIENT), first);
    EXPECT_EQ(GWHelperFunctions::getShader(1), nullptr);

    // Reloading changes the source inside the existing program. The pointer stays the same, so
    // code that already holds it sees the edited text without asking again.
    assets.write("shaders/GWVerticalGradient.fsh", "// edited\n" + gradient);
    GWHelperFunctions::reloadCustomShaders();
    EXPECT_EQ(GWHelperFunctions::getShader(GWHelperFunctions::SHADER_VERTICAL_GRADIENT), first);
    EXPECT_EQ(first->fragmentSource(), "// edited\n" + gradient);
}

}  // namespace

namespace {

// Both are part of the helper set by name only: they change and print nothing.
TEST_F(Shaders, AttachingByKindAndLoggingANodeLeaveItAsItWas) {
    engine::Sprite* sprite = engine::Sprite::create();
    ASSERT_NE(sprite, nullptr);
    // Remembered so that the end of the test can tell whether attaching swapped the program.
    engine::ShaderProgram* before = sprite->getShaderProgram();
    ::testing::internal::CaptureStdout();
    GWHelperFunctions::attachShaderToNode(GWHelperFunctions::SHADER_VERTICAL_GRADIENT, sprite);
    GWHelperFunctions::attachShaderToNode(7, nullptr);
    GWHelperFunctions::logNode(sprite);
    GWHelperFunctions::logNode(nullptr);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(sprite->getShaderProgram(), before);
}

}  // namespace
