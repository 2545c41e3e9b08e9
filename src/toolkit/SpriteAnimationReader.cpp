// One animation entry of an animation collection file: the four required
// keys, then the frames, either a numbered series looked up (or loaded) by
// name or explicit "Frame" blocks from sheets already in the frame cache.
#include <cstdio>
#include <memory>

#include "engine/scene/SpriteFrameCache.h"
#include "platform/OVUtilities.h"
#include "toolkit/DefinitionLines.h"
#include "toolkit/FileReader.h"
#include "toolkit/SpriteAnimation.h"

namespace {

using DefinitionLines::KeyValue;

// The defaults fail complete(), so reading goes on until the name, a valid type, a long enough
// duration and a frame count have arrived, in any order. The two sprite fields are not part of
// that test: they count only when their lines come before the last required key.
struct Header {
    std::string name;
    int type = SpriteAnimationTypes::Invalid;
    float duration = -1.0f;
    int count = -1;
    std::string spriteName;
    std::string sheetName;
    bool failed = false;

    bool complete() const {
        return !name.empty() && SpriteAnimationTypes::isValid(type) && duration >= SpriteAnimation::minimumDuration &&
               count >= 1;
    }
};

// Several keys set failed afresh, so a later line could overwrite it; the caller therefore tests
// it after every line. Keys not listed here are skipped.
void readHeaderKey(const KeyValue& line, Header& header) {
    bool parsed = false;
    if (line.is("Animation Name")) {
        header.name = line.value;
    } else if (line.is("Animation Type")) {
        header.type = SpriteAnimationTypes::parseFrom(line.value);
        header.failed = header.type == SpriteAnimationTypes::Invalid;
    } else if (line.is("Animation Duration")) {
        header.duration = OVUtilities::parseFloat(line.value, &parsed);
        header.failed = !parsed || header.duration < SpriteAnimation::minimumDuration;
    } else if (line.is("Number of Frames")) {
        header.count = OVUtilities::parseInteger(line.value, &parsed);
        // The upper limit is enforced here, since complete() checks just the lower one.
        header.failed = !parsed || header.count < 1 || header.count > SpriteAnimation::MAXIMUM_FRAME_COUNT;
    } else if (line.is("Sprite Name")) {
        header.spriteName = line.value;
    } else if (line.is("Sprite Sheet Name")) {
        header.sheetName = line.value;
    }
}

// The cached frame, or one made from a picture file of that name.
engine::SpriteFrame* frameOrPicture(const std::string& frameName) {
    auto& cache = engine::SpriteFrameCache::getInstance();
    if (engine::SpriteFrame* frame = cache.getSpriteFrameByName(frameName)) return frame;
    engine::SpriteFrame* frame = cache.getPictureFrame(frameName);
    if (!frame) return nullptr;
    cache.addSpriteFrame(frame, frameName);
    return cache.getSpriteFrameByName(frameName);
}

bool numberedFrames(const Header& header, std::vector<engine::SpriteFrame*>& frames, std::string& firstName) {
    if (header.sheetName.empty()) return false;
    const std::string& sprite = header.spriteName;
    // Trailing digits of the sprite name give the first frame number. With 2 frames, "walk3" gives
    // walk3.png and walk4.png; "walk" has no digits and starts at 0, giving walk0.png and
    // walk1.png; "12" is all digits, so it stays whole as the base and starts at 1, giving 121.png
    // and 122.png.
    size_t digits = sprite.size();
    while (digits > 0 && sprite[digits - 1] >= '0' && sprite[digits - 1] <= '9')
        --digits;
    std::string base = sprite;
    int start = 1;
    if (digits > 0) {
        base = sprite.substr(0, digits);
        start = digits == sprite.size() ? 0 : OVUtilities::parseInteger(sprite.substr(digits));
    }
    for (int i = 0; i < header.count; ++i) {
        const std::string frameName = base + std::to_string(start + i) + ".png";
        engine::SpriteFrame* frame = frameOrPicture(frameName);
        if (!frame) return false;
        if (i == 0) firstName = frameName;
        frames.push_back(frame);
    }
    return true;
}

bool explicitFrames(FileReader& reader, const Header& header, std::vector<engine::SpriteFrame*>& frames,
                    std::string& firstName) {
    if (!header.sheetName.empty()) return false;
    // One empty slot per frame, so blocks may come in any order and a slot still null at the end
    // shows a missing number.
    frames.assign(static_cast<size_t>(header.count), nullptr);
    auto& cache = engine::SpriteFrameCache::getInstance();
    for (int block = 0; block < header.count; ++block) {
        int index = -1;
        std::string spriteName, sheetName;
        KeyValue line;
        // A block ends as soon as its number, sprite name and sheet name are all known, whatever
        // their order. The sheet name is required, but the look-up does not use it.
        while (index < 0 || spriteName.empty() || sheetName.empty()) {
            if (!DefinitionLines::nextKeyValue(reader, line)) return false;
            if (line.is("Frame")) {
                bool parsed = false;
                index = OVUtilities::parseInteger(line.value, &parsed);
                if (!parsed || index < 1 || index > header.count) return false;
            } else if (line.is("Sprite Name")) {
                spriteName = line.value;
            } else if (line.is("Sprite Sheet Name")) {
                sheetName = line.value;
            }
        }
        const std::string frameName = spriteName + ".png";
        engine::SpriteFrame* frame = cache.getSpriteFrameByName(frameName);
        if (!frame) return false;
        frames[static_cast<size_t>(index - 1)] = frame;
        if (index == 1) firstName = frameName;
    }
    // A repeated number overwrites its slot and leaves another empty: with 2 frames, two blocks
    // numbered 1 leave slot 2 null, and the entry is refused.
    for (engine::SpriteFrame* frame : frames)
        if (!frame) return false;
    return true;
}

}  // namespace

// A failure returns null and leaves the reader where it stopped, possibly inside the entry. The
// caller owns the result.
SpriteAnimation* SpriteAnimation::readFrom(FileReader& reader) {
    if (!reader.isOpen()) return nullptr;
    Header header;
    KeyValue line;
    while (!header.complete()) {
        if (!DefinitionLines::nextKeyValue(reader, line)) return nullptr;
        readHeaderKey(line, header);
        if (header.failed) return nullptr;
    }
    std::vector<engine::SpriteFrame*> frames;
    std::string firstName;
    // A sprite name read before the header was complete selects the numbered series; without one,
    // the explicit blocks are read on from the reader's current position.
    const bool gathered = header.spriteName.empty() ? explicitFrames(reader, header, frames, firstName)
                                                    : numberedFrames(header, frames, firstName);
    if (!gathered || static_cast<int>(frames.size()) != header.count) return nullptr;
    return new SpriteAnimation(header.name, firstName, header.duration, header.type, frames);
}
