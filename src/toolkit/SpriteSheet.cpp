/*
 * Builds a sprite sheet from three trimmed texts, given directly or read from key lines, and
 * registers its frames with the engine's cache. Loading requires all three texts to be non-empty.
 */
#include "toolkit/SpriteSheet.h"

#include <cstdio>

#include "engine/scene/SpriteFrameCache.h"
#include "platform/OVUtilities.h"
#include "toolkit/DefinitionLines.h"
#include "toolkit/FileReader.h"
#include "engine/platform/Log.h"

// Refused text leaves its field empty, so load() answers false until a setter fills it.
SpriteSheet::SpriteSheet(TextArg name, TextArg imageFileName, TextArg definitionFileName) {
    setName(name);
    setImageFileName(imageFileName);
    setDefinitionFileName(definitionFileName);
}

bool SpriteSheet::setTrimmed(std::string& field, TextArg text) {
    const std::string value = OVUtilities::trimString(text.str());
    // The field keeps its earlier value.
    if (value.empty()) return false;
    field = value;
    return true;
}

bool SpriteSheet::load() {
    if (loaded) return true;
    if (!isValid()) return false;
    std::string error;
    if (!engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile(definitionFileName, imageFileName, &error)) {
        engine::logWarning("SPRITE SHEET", name + " not loaded: " + error);
        return false;
    }
    // Set only on success, so a failed load can be retried; changing the file names afterwards
    // does not reload.
    loaded = true;
    return true;
}

bool SpriteSheet::operator==(const SpriteSheet& other) const {
    return OVUtilities::compareStringsIgnoreCase(name, other.name) == 0;
}

SpriteSheet* SpriteSheet::readFrom(FileReader& reader) {
    if (!reader.isOpen()) return nullptr;
    std::string values[3];
    const char* const keys[3] = {"Sprite Sheet Name", "Sprite Sheet Image File Name", "Sprite Sheet Definition File Name"};
    DefinitionLines::KeyValue line;
    // Keys may come in any order; the third value ends the loop, leaving later lines for the next
    // entry.
    while (values[0].empty() || values[1].empty() || values[2].empty()) {
        if (!DefinitionLines::nextKeyValue(reader, line) || line.value.empty()) return nullptr;
        for (int i = 0; i < 3; ++i) {
            if (!line.is(keys[i])) continue;
            // A second name before the image file name, say, fails the entry rather than mixing
            // two sheets.
            if (!values[i].empty()) return nullptr;
            values[i] = line.value;
        }
    }
    return new SpriteSheet(values[0], values[1], values[2]);
}
