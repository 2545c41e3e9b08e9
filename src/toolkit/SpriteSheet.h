// One packed picture and the engine frame list that cuts it into named
// frames; load() puts the frames into the engine's sprite-frame cache.
// Reading one sheet entry of a collection file is readFrom().
#pragma once

#include <string>

#include "toolkit/TextArg.h"

class FileReader;

class SpriteSheet {
public:
    SpriteSheet(TextArg name, TextArg imageFileName, TextArg definitionFileName);
    SpriteSheet(const SpriteSheet&) = default;
    SpriteSheet& operator=(const SpriteSheet&) = default;
    virtual ~SpriteSheet() = default;

    const std::string& getName() const { return name; }
    const std::string& getImageFileName() const { return imageFileName; }
    const std::string& getDefinitionFileName() const { return definitionFileName; }
    bool isLoaded() const { return loaded; }

    // Refuse null or blank text.
    bool setName(TextArg text) { return setTrimmed(name, text); }
    bool setImageFileName(TextArg text) { return setTrimmed(imageFileName, text); }
    bool setDefinitionFileName(TextArg text) { return setTrimmed(definitionFileName, text); }

    bool isValid() const { return !name.empty() && !imageFileName.empty() && !definitionFileName.empty(); }
    static bool isValid(const SpriteSheet* sheet) { return sheet != nullptr && sheet->isValid(); }

    // Adds the sheet's frames to the frame cache once. A frame list the
    // engine refuses loads nothing, says why on standard output and answers
    // false.
    bool load();

    bool operator==(const SpriteSheet& other) const;
    bool operator!=(const SpriteSheet& other) const { return !(*this == other); }

    // One entry from the reader's position; null when it cannot be completed.
    // The caller owns the result.
    static SpriteSheet* readFrom(FileReader& reader);

private:
    static bool setTrimmed(std::string& field, TextArg text);

    std::string name;
    std::string imageFileName;
    std::string definitionFileName;
    bool loaded = false;
};
