// The draw node with no GL: discs as triangle fans in one buffer, split into
// 16-bit index runs that still form a single batch; clear; opacity.
#include "engine/base/AutoreleasePool.h"
#include "engine/render/NullRenderer.h"
#include "engine/scene/DrawNode.h"
#include "support/DrawOnce.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::DrawNode;

// Each test draws into a recording renderer, so geometry can be read back from its submissions.
class DrawNodeTest : public ::testing::Test {
protected:
    // Nodes made by create() belong to the autorelease pool, so draining here destroys them before
    // the next test.
    void TearDown() override { engine::AutoreleasePool::getInstance().drain(); }
    void draw(engine::Node& node) {
        drawOnce(renderer_, node);
    }
    engine::NullRenderer renderer_;
};

TEST_F(DrawNodeTest, DiscIsAFanOfItsSegments) {
    DrawNode* node = DrawNode::create();
    node->drawSolidCircle(engine::Vec2(10, 20), 5, 20, engine::Color4F(1, 0, 0, 0.5f));
    draw(*node);
    ASSERT_EQ(renderer_.submissions().size(), 1u);
    const auto& fan = renderer_.submissions()[0];
    // One centre plus 20 rim points make 21 vertices; 20 triangles of 3 indices make 60.
    EXPECT_EQ(fan.vertices.size(), 21u);
    EXPECT_EQ(fan.indices.size(), 60u);
    EXPECT_EQ(fan.texture, nullptr);
    EXPECT_FLOAT_EQ(fan.vertices[0].x, 10);
    // Vertex 0 is the centre, so the rim starts at 1, and each rim point must lie one radius, 5,
    // away from it.
    for (std::size_t i = 1; i < fan.vertices.size(); ++i)
        EXPECT_NEAR(std::hypot(fan.vertices[i].x - 10, fan.vertices[i].y - 20), 5, 1e-4);
    // Red stays at 255 although alpha is a half, so the colour is not premultiplied.
    EXPECT_EQ(fan.vertices[0].color, engine::Color4B(255, 0, 0, 128));
}

TEST_F(DrawNodeTest, ThousandsOfDiscsStayOneBatch) {
    DrawNode* node = DrawNode::create();
    for (int i = 0; i < 5000; ++i)
        node->drawSolidCircle(engine::Vec2(i, 0), 2, 20, engine::Color4F(1, 1, 1, 1));
    // 105000 vertices are more than 16-bit indices can address, so the geometry needs at least two
    // runs.
    EXPECT_EQ(node->getVertexCount(), 5000u * 21);
    draw(*node);
    EXPECT_EQ(renderer_.drawCalls(), 1u);
    std::size_t vertices = 0;
    for (const auto& run : renderer_.submissions()) {
        // Indices within a run go from 0 to 65535, which limits it to 65536 vertices.
        EXPECT_LE(run.vertices.size(), 65536u);
        vertices += run.vertices.size();
    }
    // The runs add up to the exact total, so splitting neither drops nor repeats a vertex.
    EXPECT_EQ(vertices, 5000u * 21);

    node->clear();
    draw(*node);
    EXPECT_TRUE(renderer_.submissions().empty());
}

TEST_F(DrawNodeTest, OpacityScalesTheDiscAlpha) {
    DrawNode* node = DrawNode::create();
    node->drawSolidCircle(engine::Vec2(0, 0), 3, 3, engine::Color4F(1, 1, 1, 1));
    node->setOpacity(51);
    draw(*node);
    ASSERT_EQ(renderer_.submissions().size(), 1u);
    // The smallest disc here: a centre and three rim points.
    EXPECT_EQ(renderer_.submissions()[0].vertices.size(), 4u);
    // Full alpha 255 scaled by 51/255 gives 51.
    EXPECT_EQ(renderer_.submissions()[0].vertices[0].color.a, 51);
}

}  // namespace
