#include "engine/scene/SpriteFrameCache.h"

#include "engine/files/FileUtils.h"
#include "engine/render/TextureCache.h"

#include <sstream>
#include <utility>
#include <vector>

namespace engine {

namespace {

bool fail(std::string* error, std::string reason) {
    if (error) *error = std::move(reason);
    return false;
}

}  // namespace

SpriteFrameCache& SpriteFrameCache::getInstance() {
    static SpriteFrameCache cache;
    return cache;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (frame) frames_[name] = frame;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& listFile, const std::string& textureFile,
                                               std::string* error) {
    const std::string fullList = FileUtils::getInstance().fullPathForFilename(listFile);
    if (fullList.empty()) return fail(error, "no frame list " + listFile);
    Texture2D* texture = TextureCache::getInstance().addImage(textureFile);
    if (!texture) return fail(error, "no picture " + textureFile);
    const Rect bounds(0, 0, static_cast<float>(texture->getPixelsWide()), static_cast<float>(texture->getPixelsHigh()));

    std::istringstream lines(FileUtils::getInstance().getStringFromFile(fullList));
    std::vector<std::pair<std::string, RefPtr<SpriteFrame>>> parsed;
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        const auto first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#') continue;
        std::istringstream fields(line);
        std::string name, rest;
        float x = 0, y = 0, width = 0, height = 0;
        if (!(fields >> name >> x >> y >> width >> height) || (fields >> rest))
            return fail(error, listFile + ":" + std::to_string(number) + ": expected NAME X Y WIDTH HEIGHT");
        const Rect rect(x, y, width, height);
        if (x < 0 || y < 0 || rect.getMaxX() > bounds.getMaxX() || rect.getMaxY() > bounds.getMaxY())
            return fail(error, listFile + ":" + std::to_string(number) + ": frame " + name + " lies outside the picture");
        SpriteFrame* frame = SpriteFrame::create(texture, rect);
        if (!frame) return fail(error, listFile + ":" + std::to_string(number) + ": empty frame " + name);
        parsed.emplace_back(name, frame);
    }
    if (parsed.empty()) return fail(error, listFile + ": no frames");
    for (auto& [name, frame] : parsed) frames_[name] = frame;
    return true;
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    auto found = frames_.find(name);
    return found == frames_.end() ? nullptr : found->second.get();
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) { frames_.erase(name); }

void SpriteFrameCache::removeAllSpriteFrames() { frames_.clear(); }

}  // namespace engine
