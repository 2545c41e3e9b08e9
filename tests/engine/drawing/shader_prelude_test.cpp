// The prelude every shader source gets, for GLES and for desktop GL.
#include "engine/render/ShaderSources.h"

#include <gtest/gtest.h>

namespace {

using engine::shaders::Stage;
using engine::shaders::withPrelude;

// The source brings its own version line and a precision line, so the test can follow what is
// replaced, dropped and kept.
TEST(ShaderPrelude, AdaptsTheSourceToTheContext) {
    const std::string source =
        "#version 100\nprecision mediump float;\nvarying vec4 v_fragmentColor;\nvoid main() {}\n";
    struct Case {
        Stage stage;
        bool desktop;
        const char* startsWith;
        bool keepsPrecisionLine;
    };
    // Desktop GLSL 1.20 lacks the precision qualifiers, so they are defined as empty and the
    // precision statement goes. On GLES it is kept in both stages.
    const Case cases[] = {
        {Stage::Fragment, false, "#version 100\nprecision mediump float;\n", true},
        {Stage::Vertex, false, "#version 100\nprecision mediump float;\nvarying", true},
        {Stage::Fragment, true, "#version 120\n#define lowp\n#define mediump\n#define highp\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "desktop " << c.desktop);
        const std::string out = withPrelude(source, c.stage, c.desktop);
        // The match at position 0 makes this a prefix test. The search after it starts at 1 to
        // skip that first version line, so it would find only a second one.
        EXPECT_EQ(out.rfind(c.startsWith, 0), 0u) << out;
        // The source's own version line is gone; exactly one remains.
        EXPECT_EQ(out.find("#version", 1), std::string::npos) << out;
        EXPECT_EQ(out.find("precision mediump float;") != std::string::npos, c.keepsPrecisionLine) << out;
        // The body must come through unchanged, in order and without gaps.
        EXPECT_NE(out.find("varying vec4 v_fragmentColor;\nvoid main() {}\n"), std::string::npos) << out;
    }
}

}  // namespace
