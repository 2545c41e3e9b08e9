// Sprite frames by name, for Sprite::createWithSpriteFrameName and frame
// animations. Names are used as given (no trimming or case folding here).
//
// Frame list files describe the pieces of one packed picture, a line each:
//   NAME X Y WIDTH HEIGHT
// in pixels of the picture, origin top-left. Blank lines and lines starting
// with '#' are skipped. NAME holds no blanks.
#pragma once

#include "engine/scene/SpriteFrame.h"

#include <map>
#include <string>

namespace engine {

class SpriteFrameCache {
public:
    static SpriteFrameCache& getInstance();

    // Stores (retains) the frame, replacing an earlier one of that name.
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    // Adds every frame of a frame list over the picture textureFile. All or
    // nothing: a malformed line, a piece outside the picture or a missing
    // file adds no frame and answers false, with the reason in *error.
    bool addSpriteFramesWithFile(const std::string& listFile, const std::string& textureFile,
                                 std::string* error = nullptr);
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    void removeSpriteFrameByName(const std::string& name);
    void removeAllSpriteFrames();

private:
    std::map<std::string, RefPtr<SpriteFrame>> frames_;
};

}  // namespace engine
