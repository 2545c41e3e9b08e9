#include "engine/render/ScreenCapture.h"

#include "engine/files/FileUtils.h"
#include "engine/host/Stage.h"
#include "engine/render/GLRenderer.h"

namespace engine {

void captureScreen(const std::string& fileName, CaptureCallback done) {
    FileUtils& files = FileUtils::getInstance();
    const std::string path = FileUtils::isAbsolutePath(fileName) ? fileName : files.getWritablePath() + fileName;
    Stage& stage = Stage::getInstance();
    if (auto* renderer = dynamic_cast<GLRenderer*>(stage.getRenderer())) {
        // The next frame is drawn even when nothing changed, so the capture comes.
        stage.requestRedraw();
        renderer->requestCapture(path, std::move(done));
        return;
    }
    stage.runOnMainThread([done = std::move(done), path] {
        if (done) done(false, path);
    });
}

}  // namespace engine
