// The sprite sheets of a sheet collection file, owned here, loaded into the
// engine's sprite-frame cache on request. The first default-constructed
// collection becomes the shared instance; a destroyed instance is never
// handed out.
#pragma once

#include <memory>
#include <string>

#include "toolkit/OwnedNamedList.h"
#include "toolkit/SpriteSheet.h"
#include "toolkit/TextArg.h"

class FileReader;

class SpriteSheetCollection {
public:
    static constexpr const char* SPRITE_SHEET_COLLECTION_HEADER = "Sprite Sheet Collection Definition File";
    static constexpr float SPRITE_SHEET_COLLECTION_VERSION = 2.0f;

    SpriteSheetCollection();
    SpriteSheetCollection(const SpriteSheetCollection& other) : sheets(other.sheets) {}
    SpriteSheetCollection& operator=(const SpriteSheetCollection& other);
    virtual ~SpriteSheetCollection();

    int numberOfSpriteSheets() const { return sheets.size(); }
    bool hasSpriteSheet(const SpriteSheet* sheet) const { return indexOfSpriteSheet(sheet) >= 0; }
    bool hasSpriteSheet(TextArg name) const { return indexOfSpriteSheet(name) >= 0; }
    int indexOfSpriteSheet(const SpriteSheet* sheet) const { return sheets.indexOf(sheet); }
    int indexOfSpriteSheet(TextArg name) const { return sheets.indexOf(name); }
    SpriteSheet* getSpriteSheet(int index) const { return sheets.get(index); }
    SpriteSheet* getSpriteSheet(TextArg name) const { return sheets.get(name); }
    // Stores a copy of a valid sheet whose name is new; the caller keeps its own.
    bool addSpriteSheet(const SpriteSheet* sheet);
    bool addSpriteSheet(TextArg name, TextArg imageFileName, TextArg definitionFileName);
    bool removeSpriteSheet(int index) { return sheets.remove(index); }
    bool removeSpriteSheet(const SpriteSheet* sheet) { return sheets.remove(indexOfSpriteSheet(sheet)); }
    bool removeSpriteSheet(TextArg name) { return sheets.remove(indexOfSpriteSheet(name)); }
    void clearSpriteSheets() { sheets.clear(); }
    // load() on every sheet in order; true when all loaded.
    bool loadAllSpriteSheets();

    bool operator==(const SpriteSheetCollection& other) const { return sheets.matches(other.sheets); }
    bool operator!=(const SpriteSheetCollection& other) const { return !(*this == other); }

    // As for animation collections; loadAll then loads every sheet read.
    static std::unique_ptr<SpriteSheetCollection> readFrom(FileReader& reader, bool loadAll);
    static std::unique_ptr<SpriteSheetCollection> readFrom(TextArg fileName, bool loadAll);

    static SpriteSheetCollection* getInstance() { return instance; }
    void updateInstance() { instance = this; }

private:
    static SpriteSheetCollection* instance;
    OwnedNamedList<SpriteSheet> sheets;
};
