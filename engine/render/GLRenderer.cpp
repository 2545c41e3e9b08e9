/*
 * Turns the engine's draw and clip calls into GL state changes around a batcher that holds
 * geometry back. Because pending triangles are drawn with whatever state is set when they are
 * sent, each clip, mask or target change flushes first and touches GL afterwards. Scissors,
 * stencil depth and viewport describe the current target; pushing a target saves them and popping
 * it puts them back. A frame runs from beginFrame, which resets all of this, to endFrame, which
 * sends the rest, closes open targets and then takes the requested captures.
 */
#include "engine/render/GLRenderer.h"

#include "engine/host/Stage.h"
#include "engine/render/GLFunctions.h"
#include "engine/render/PngFile.h"
#include "engine/render/ShaderCache.h"
#include "engine/render/StaticMesh.h"
#include "engine/render/Texture2D.h"
#include "engine/platform/Log.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace engine {

namespace {
// One stencil bit per nesting level, and the stencil buffers made here have eight bits.
constexpr int kStencilLevels = 8;

int pixel(float value) { return static_cast<int>(std::lround(value)); }

// Depth counts from 1: depth 3 gives bit 4, and the bits below it are 3. Depth 0 would shift by a
// negative amount, so callers deal with it beforehand.
unsigned stencilBit(int depth) { return 1u << (depth - 1); }
unsigned stencilBitsBelow(int depth) { return (1u << (depth - 1)) - 1u; }
}  // namespace

void GLRenderer::setViewport(const IRect& viewport, const Size& designSize) {
    viewport_ = viewport;
    designSize_ = designSize;
    // At least 1, so an empty design size cannot divide by zero.
    const float w = std::max(designSize.width, 1.0f);
    const float h = std::max(designSize.height, 1.0f);
    // Orthographic, column-major: design points (0..w, 0..h) onto clip space.
    const float projection[16] = {2 / w, 0, 0, 0, 0, 2 / h, 0, 0, 0, 0, -1, 0, -1, -1, 0, 1};
    // Goes before the viewport change, because it flushes and the pending geometry belongs to the
    // old viewport.
    batcher_.setProjection(projection);
    if (gl::isAvailable()) gl::Viewport(viewport.x, viewport.y, viewport.w, viewport.h);
}

void GLRenderer::beginFrame(const FrameInfo& frame) {
    batcher_.resetCounters();
    batcher_.forgetAppliedState();
    scissors_.clear();
    stencilDepth_ = 0;
    framebuffer_ = 0;
    framebufferWidth_ = std::max(1, static_cast<int>(std::lround(frame.framePixels.width)));
    framebufferHeight_ = std::max(1, static_cast<int>(std::lround(frame.framePixels.height)));
    const Rect& view = frame.viewport;
    // A frame without a usable viewport draws to the whole framebuffer.
    const bool whole = view.size.width <= 0 || view.size.height <= 0;
    setViewport(whole ? IRect{0, 0, framebufferWidth_, framebufferHeight_}
                      : IRect{pixel(view.origin.x), pixel(view.origin.y), std::max(1, pixel(view.size.width)),
                              std::max(1, pixel(view.size.height))},
                frame.winSize);
    if (!gl::isAvailable()) return;
    gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
    gl::Disable(GL_SCISSOR_TEST);
    gl::Disable(GL_STENCIL_TEST);
    gl::Disable(GL_DEPTH_TEST);
    gl::Disable(GL_CULL_FACE);
    gl::Enable(GL_BLEND);
    gl::ColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    clearTarget(frame.clearColor);
}

// Blocks until GL has completed the commands it was given; geometry still held by the batcher is
// not among them.
void GLRenderer::finish() { gl::Finish(); }

void GLRenderer::endFrame() {
    batcher_.flush();
    // Targets left open are closed here, so the captures below see their state restored and the
    // next frame starts with none.
    while (!targets_.empty())
        popTarget();
    finishCaptures();
}

void GLRenderer::drawQuad(const Texture2D* texture, const ShaderProgram* program, BlendFunc blend,
                          const Vertex quad[4]) {
    batcher_.addQuad(texture, program, blend, quad);
}

void GLRenderer::drawQuads(const Texture2D* texture, const ShaderProgram* program, BlendFunc blend, const Vertex* quads,
                           std::size_t quadCount) {
    batcher_.addQuads(texture, program, blend, quads, quadCount);
}

void GLRenderer::drawTriangles(const Texture2D* texture, const ShaderProgram* program, BlendFunc blend,
                               const Vertex* vertices, std::size_t vertexCount, const std::uint16_t* indices,
                               std::size_t indexCount) {
    batcher_.addTriangles(texture, program, blend, vertices, vertexCount, indices, indexCount);
}

void GLRenderer::drawStaticMesh(const StaticMesh& mesh, const AffineTransform& toWorld, std::uint8_t opacity,
                                BlendFunc blend) {
    // The batcher's path takes no opacity and uses the default program, so a faded mesh, or one
    // drawn under a mask's alpha test, has to take the general path. So do meshes below the size
    // threshold.
    if (opacity == 255 && !batcher_.hasProgramOverride() && mesh.vertices().size() >= kRetainedMeshVertices)
        batcher_.drawStaticMesh(mesh, toWorld, blend);
    else
        Renderer::drawStaticMesh(mesh, toWorld, opacity, blend);
}

GLRenderer::IRect GLRenderer::toPixels(const Rect& worldRect) const {
    const float sx = static_cast<float>(viewport_.w) / std::max(designSize_.width, 1.0f);
    const float sy = static_cast<float>(viewport_.h) / std::max(designSize_.height, 1.0f);
    // The pixels whose centres lie inside, as the rasteriser picks them for a quad.
    const int x0 = viewport_.x + static_cast<int>(std::lround(worldRect.getMinX() * sx));
    // Edges are rounded rather than the width, so rectangles sharing an edge neither overlap nor
    // leave a gap. At two pixels per point, x from 10.2 to 20.4 becomes 20.4 to 40.8, hence pixel
    // 20 with width 21.
    const int y0 = viewport_.y + static_cast<int>(std::lround(worldRect.getMinY() * sy));
    const int x1 = viewport_.x + static_cast<int>(std::lround(worldRect.getMaxX() * sx));
    const int y1 = viewport_.y + static_cast<int>(std::lround(worldRect.getMaxY() * sy));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

void GLRenderer::pushScissor(const Rect& worldRect) {
    batcher_.flush();
    IRect rect = toPixels(worldRect);
    // Each entry is already cut to the one outside it, so the top of the stack alone is the full
    // clip. An outer {0, 0, 100, 100} and a new {80, 80, 50, 50} give {80, 80, 20, 20}; without
    // overlap the size is 0, which clips everything, whereas GL rejects a negative size.
    if (!scissors_.empty()) {
        const IRect& outer = scissors_.back();
        const int x0 = std::max(rect.x, outer.x), y0 = std::max(rect.y, outer.y);
        const int x1 = std::min(rect.x + rect.w, outer.x + outer.w);
        const int y1 = std::min(rect.y + rect.h, outer.y + outer.h);
        rect = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    }
    scissors_.push_back(rect);
    applyScissor();
}

void GLRenderer::popScissor() {
    if (scissors_.empty()) return;
    batcher_.flush();
    scissors_.pop_back();
    applyScissor();
}

void GLRenderer::applyScissor() {
    if (!gl::isAvailable()) return;
    if (scissors_.empty()) {
        gl::Disable(GL_SCISSOR_TEST);
        return;
    }
    const IRect& rect = scissors_.back();
    gl::Enable(GL_SCISSOR_TEST);
    gl::Scissor(rect.x, rect.y, rect.w, rect.h);
}

// Stencil level n owns bit n-1. Inside level n a fragment is drawn when bits
// 0..n-1 are all set, so nested clips intersect.
void GLRenderer::beginStencilMask(bool inverted) {
    batcher_.flush();
    // Past the limit the depth still grows, so the matching endStencil stays balanced, and colour
    // writes go off so that the mask shape does not show up on screen. The content is then clipped
    // by the outer eight levels.
    if (stencilDepth_ >= kStencilLevels) {
        logWarningf("RENDER", "more than %d nested stencil clips; the innermost is ignored", kStencilLevels);
        ++stencilDepth_;
        if (gl::isAvailable()) gl::ColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        return;
    }
    ++stencilDepth_;
    if (!gl::isAvailable()) return;
    const unsigned bit = stencilBit(stencilDepth_);
    const unsigned below = stencilBitsBelow(stencilDepth_);
    gl::Enable(GL_STENCIL_TEST);
    // Start the level fully open (inverted) or fully closed, then let the mask
    // drawing close or open it where outer levels allow.
    gl::StencilMask(bit);
    // The write mask above confines this clear to the level's own bit, so outer clips survive it.
    gl::ClearStencil(inverted ? static_cast<GLint>(bit) : 0);
    gl::Clear(GL_STENCIL_BUFFER_BIT);
    // Only the lower bits are compared, while the reference also carries the value to write. At
    // level 2 (bit 2, below 1) a normal mask uses reference 3: it passes where bit 1 is set and
    // writes bit 2. An inverted one uses reference 1, which passes in the same places but writes 0
    // to bit 2. Level 1 has nothing below it and always passes.
    gl::StencilFunc(below ? GL_EQUAL : GL_ALWAYS, static_cast<GLint>(inverted ? below : (below | bit)), below);
    gl::StencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    gl::ColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
}

void GLRenderer::beginStencilMaskWithAlphaTest(bool inverted, float alphaThreshold) {
    // First, since it flushes: geometry submitted before the mask must not be drawn with the alpha
    // test program.
    beginStencilMask(inverted);
    batcher_.setProgramOverride(ShaderCache::getInstance().getAlphaTestProgram(alphaThreshold));
}

void GLRenderer::endStencilMask() {
    // The mask shape has to reach GL while colour writes are off and the override is still set;
    // only then does the state switch to drawing the clipped content.
    batcher_.flush();
    batcher_.setProgramOverride(nullptr);
    if (!gl::isAvailable()) return;
    gl::ColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    applyStencilTest();
}

void GLRenderer::endStencil() {
    if (stencilDepth_ == 0) return;
    batcher_.flush();
    // The level's bit may stay in the buffer: outer levels do not test it, and the next mask at
    // this depth clears it first.
    --stencilDepth_;
    if (gl::isAvailable()) applyStencilTest();
}

void GLRenderer::applyStencilTest() {
    // Clamped because ignored levels count in the depth but own no bit.
    const int depth = std::min(stencilDepth_, kStencilLevels);
    if (depth == 0) {
        gl::Disable(GL_STENCIL_TEST);
        return;
    }
    const unsigned all = stencilBitsBelow(depth) | stencilBit(depth);
    gl::Enable(GL_STENCIL_TEST);
    // Content is tested but writes no stencil, so it cannot alter the clip. At depth 3 all is 7,
    // and a fragment needs all three bits.
    gl::StencilMask(0);
    gl::StencilFunc(GL_EQUAL, static_cast<GLint>(all), all);
    gl::StencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

// Redirects drawing into the texture until popTarget. On false nothing was pushed, so the caller
// must not pop, or it would close an enclosing target.
bool GLRenderer::pushTarget(Texture2D* target, const Size& designSize) {
    if (!target || !target->isRenderTarget() || !gl::isAvailable()) return false;
    batcher_.flush();
    const int width = target->getPixelsWide(), height = target->getPixelsHigh();
    const GLuint texture = target->getName();
    GLuint framebuffer = 0, stencil = 0;
    gl::GenFramebuffers(1, &framebuffer);
    gl::BindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    gl::FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    // Its own stencil, so clipping nodes work inside the target too.
    gl::GenRenderbuffers(1, &stencil);
    gl::BindRenderbuffer(GL_RENDERBUFFER, stencil);
    gl::RenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, width, height);
    gl::FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil);
    if (gl::CheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        logWarningf("RENDER", "render target %dx%d is not usable", width, height);
        gl::BindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        gl::DeleteFramebuffers(1, &framebuffer);
        gl::DeleteRenderbuffers(1, &stencil);
        return false;
    }
    // Saved before the resets below; the outer clips are in another target's pixels and do not
    // apply in here.
    targets_.push_back({framebuffer, stencil, framebuffer_, viewport_, designSize_, scissors_, stencilDepth_});
    framebuffer_ = framebuffer;
    scissors_.clear();
    stencilDepth_ = 0;
    applyScissor();
    applyStencilTest();
    setViewport({0, 0, width, height}, designSize);
    return true;
}

void GLRenderer::popTarget() {
    if (targets_.empty()) return;
    batcher_.flush();
    Target saved = targets_.back();
    targets_.pop_back();
    // Rebound before the delete, since deleting the bound framebuffer would make GL fall back to
    // framebuffer 0, which is wrong for nested targets. The texture itself is left alone.
    gl::BindFramebuffer(GL_FRAMEBUFFER, saved.previousFramebuffer);
    gl::DeleteFramebuffers(1, &saved.framebuffer);
    gl::DeleteRenderbuffers(1, &saved.stencil);
    framebuffer_ = saved.previousFramebuffer;
    scissors_ = saved.scissors;
    stencilDepth_ = saved.stencilDepth;
    setViewport(saved.viewport, saved.designSize);
    applyScissor();
    applyStencilTest();
}

void GLRenderer::clearTarget(const Color4F& color) {
    batcher_.flush();
    if (!gl::isAvailable()) return;
    // A GL clear obeys the scissor and the stencil write mask, and that mask is 0 inside a clip.
    // Both are opened to reach the whole target, then put back at the end.
    gl::Disable(GL_SCISSOR_TEST);
    gl::StencilMask(0xff);
    gl::ClearColor(color.r, color.g, color.b, color.a);
    gl::ClearStencil(0);
    gl::Clear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    applyScissor();
    applyStencilTest();
}

// Only queues the request; the picture is taken at endFrame, once the frame is complete.
void GLRenderer::requestCapture(const std::string& path, CaptureCallback done) {
    pendingCaptures_.push_back({path, std::move(done)});
}

bool GLRenderer::writeFramebuffer(const std::string& path) {
    if (!gl::isAvailable()) return false;
    batcher_.flush();
    const int w = framebufferWidth_, h = framebufferHeight_;
    std::vector<uint8_t> pixels(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    // Reads the default framebuffer even while a target is bound, then binds that target again.
    gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
    gl::PixelStorei(GL_PACK_ALIGNMENT, 1);
    gl::ReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    gl::BindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    // GL returns the lowest row first, so the writer is told the row order.
    return writePng(path, pixels.data(), w, h, RowOrder::BottomFirst);
}

void GLRenderer::finishCaptures() {
    std::vector<Capture> captures;
    // Takes the list over, so a request made from here on waits for the next endFrame.
    captures.swap(pendingCaptures_);
    for (Capture& capture : captures) {
        const bool ok = writeFramebuffer(capture.path);
        // A failed write is reported too, with ok false. The callback and path are held by the
        // closure itself, so they outlive this local list.
        Stage::getInstance().runOnMainThread([done = std::move(capture.done), ok, path = capture.path] {
            if (done) done(ok, path);
        });
    }
}

GLRenderer::~GLRenderer() {
    // Without a live context the framebuffer names mean nothing, so there is nothing to delete.
    if (!gl::isAvailable()) return;
    for (const Target& target : targets_) {
        gl::DeleteFramebuffers(1, &target.framebuffer);
        gl::DeleteRenderbuffers(1, &target.stencil);
    }
}

}  // namespace engine
