// Sprite frames by name, for Sprite::createWithSpriteFrameName and frame
// animations. Names are used as given (no trimming or case folding here).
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
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    void removeSpriteFrameByName(const std::string& name);
    void removeAllSpriteFrames();

private:
    std::map<std::string, RefPtr<SpriteFrame>> frames_;
};

}  // namespace engine
