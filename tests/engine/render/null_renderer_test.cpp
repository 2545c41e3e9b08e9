/*
 * Checks the renderer that draws nothing but records submissions and counts the batches they would
 * need, and the helper that builds quad vertices. Quads and triangles go in between beginFrame and
 * endFrame under changing texture, blend, clip and stencil state, and the test then reads the
 * recorded list back by index. Starting another frame empties that record.
 */
#include "engine/render/NullRenderer.h"
#include "engine/render/Quad.h"
#include "engine/render/ShaderSources.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Distinct opaque handles: the null renderer only compares them.
const Texture2D* const TEXTURE_A = reinterpret_cast<const Texture2D*>(0x10);
const Texture2D* const TEXTURE_B = reinterpret_cast<const Texture2D*>(0x20);

void quad(Renderer& r, const Texture2D* texture, BlendFunc blend = BlendFunc::ALPHA) {
    Vertex v[4];
    makeQuad(AffineTransform::identity(), Rect(0, 0, 1, 1), Color4B::WHITE, v);
    r.drawQuad(texture, nullptr, blend, v);
}

TEST(NullRenderer, BatchesConsecutiveSubmissionsWithTheSameState) {
    NullRenderer r;
    r.beginFrame(FrameInfo{});
    quad(r, TEXTURE_A);
    quad(r, TEXTURE_A);                       // same batch
    quad(r, TEXTURE_B);                       // another texture joins
    quad(r, TEXTURE_B, BlendFunc::ADDITIVE);  // blend change
    r.pushScissor(Rect(0, 0, 100, 100));
    quad(r, TEXTURE_B, BlendFunc::ADDITIVE);  // clip change
    r.pushScissor(Rect(50, 50, 100, 100));
    const Vertex tri[3] = {};
    const std::uint16_t indices[3] = {0, 1, 2};
    r.drawTriangles(TEXTURE_B, nullptr, BlendFunc::ADDITIVE, tri, 3, indices, 3);
    // Index 3 points past the three vertices, so this call must leave neither a submission nor a
    // draw call behind.
    const std::uint16_t outOfRange[3] = {0, 1, 3};
    r.drawTriangles(TEXTURE_B, nullptr, BlendFunc::ADDITIVE, tri, 3, outOfRange, 3);  // dropped
    r.popScissor();
    r.popScissor();
    r.beginStencilMask(true);
    quad(r, nullptr);
    r.endStencilMask();
    quad(r, nullptr);
    r.endStencil();
    r.endFrame();

    // The six batches are the three alpha quads, the additive quad, the quad under the first clip,
    // the triangles under the nested clip, the stencil mask quad, and the quad drawn through the
    // mask. Seven quads and one triangle submission make the eight entries below.
    EXPECT_EQ(r.drawCalls(), 6u);
    EXPECT_EQ(r.quads(), 7u);
    const auto& s = r.submissions();
    ASSERT_EQ(s.size(), 8u);
    EXPECT_FALSE(s[3].scissored);
    EXPECT_EQ(s[4].scissor, Rect(0, 0, 100, 100));
    // The inner clip asks for 50 to 150 on both axes, but the outer one ends at 100, which leaves
    // 50 units each way.
    EXPECT_EQ(s[5].scissor, Rect(50, 50, 50, 50)) << "nested clips intersect";
    EXPECT_EQ(s[5].kind, NullRenderer::Kind::Triangles);
    EXPECT_TRUE(s[6].writingStencilMask);
    EXPECT_FALSE(s[7].writingStencilMask);
    EXPECT_EQ(s[7].stencilDepth, 1);
    EXPECT_TRUE(s[7].stencilInverted);
    EXPECT_FALSE(s[5].stencilInverted);

    r.beginFrame(FrameInfo{});
    EXPECT_EQ(r.drawCalls(), 0u);
    EXPECT_TRUE(r.submissions().empty());

    // One distinct texture more than the default program has slots for starts a second batch.
    for (std::uintptr_t t = 1; t <= shaders::kMaxBatchTextures + 1; ++t)
        quad(r, reinterpret_cast<const Texture2D*>(t * 0x100));
    EXPECT_EQ(r.drawCalls(), 2u);
}

TEST(Quad, CornersFollowTheTransformInDrawQuadOrder) {
    Vertex v[4];
    makeQuad(AffineTransform::translation(10, 20), Rect(0, 0, 4, 2), Color4B(1, 2, 3, 4), v);
    // Columns are x, y, u, v. Corners run left to right along the low y edge, then along the high
    // one, and v falls from 1 to 0 as y rises.
    const float expected[4][4] = {{10, 20, 0, 1}, {14, 20, 1, 1}, {10, 22, 0, 0}, {14, 22, 1, 0}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(v[i].x, expected[i][0]);
        EXPECT_EQ(v[i].y, expected[i][1]);
        EXPECT_EQ(v[i].u, expected[i][2]);
        EXPECT_EQ(v[i].v, expected[i][3]);
        EXPECT_EQ(v[i].color, Color4B(1, 2, 3, 4));
    }
}

}  // namespace
