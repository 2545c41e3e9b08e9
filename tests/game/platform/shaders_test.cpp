#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/files/FileUtils.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/ShaderSources.h"
#include "platform/GWShaders.h"

namespace {

// No GL context: programs keep their sources and build on first use.
class Shaders : public ::testing::Test {
protected:
    void SetUp() override {
        root = std::filesystem::temp_directory_path() / ("shaders_" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "shaders");
        std::ofstream(root / "shaders" / "GWVerticalGradient.fsh") << gradient;
        engine::FileUtils::getInstance().setAssetRoot(root.string() + "/");
    }
    void TearDown() override {
        engine::AutoreleasePool::getInstance().drain();
        engine::FileUtils::getInstance().reset();
        std::filesystem::remove_all(root);
    }

    const std::string gradient = "void main() { gl_FragColor = v_fragmentColor; }\n";
    std::filesystem::path root;
};

TEST_F(Shaders, LoadShaderPairsTheBuiltInVertexShaderWithTheFile) {
    engine::RefPtr<engine::ShaderProgram> program(engine::ShaderProgram::create(
        engine::shaders::kPositionColorVertex, engine::shaders::kPositionColorFragment));
    ASSERT_TRUE(program);
    EXPECT_TRUE(GWHelperFunctions::loadShader("GWVerticalGradient.fsh", program.get()));
    EXPECT_EQ(program->vertexSource(), engine::shaders::kPositionTextureColorVertex);
    EXPECT_EQ(program->fragmentSource(), gradient);

    GWHelperFunctions::loadShader("Missing.fsh", program.get());
    EXPECT_EQ(program->fragmentSource(), "");
    EXPECT_FALSE(GWHelperFunctions::loadShader("GWVerticalGradient.fsh", nullptr));
}

TEST_F(Shaders, TheGradientIsMadeOnceAndReloadedInPlace) {
    engine::ShaderProgram* first = GWHelperFunctions::getShader(GWHelperFunctions::SHADER_VERTICAL_GRADIENT);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->fragmentSource(), gradient);
    EXPECT_EQ(GWHelperFunctions::getShader(GWHelperFunctions::SHADER_VERTICAL_GRADIENT), first);
    EXPECT_EQ(GWHelperFunctions::getShader(1), nullptr);

    std::ofstream(root / "shaders" / "GWVerticalGradient.fsh") << "// edited\n" << gradient;
    GWHelperFunctions::reloadCustomShaders();
    EXPECT_EQ(GWHelperFunctions::getShader(GWHelperFunctions::SHADER_VERTICAL_GRADIENT), first);
    EXPECT_EQ(first->fragmentSource(), "// edited\n" + gradient);
}

} // namespace
