/*
 * Builds a collection of sheets from a file and loads their frames. Both readFrom() forms meet in
 * the reader one, which takes each entry from SpriteSheet::readFrom() and stores it through
 * addSpriteSheet(). The static instance pointer is shared state: a default-constructed collection
 * claims it only when it is free, and the destructor gives it up.
 */
#include "toolkit/SpriteSheetCollection.h"

#include "toolkit/DefinitionLines.h"
#include "toolkit/FileReader.h"

SpriteSheetCollection* SpriteSheetCollection::instance = nullptr;

SpriteSheetCollection::SpriteSheetCollection() {
    if (instance == nullptr) instance = this;
}

SpriteSheetCollection& SpriteSheetCollection::operator=(const SpriteSheetCollection& other) {
    sheets = other.sheets;
    return *this;
}

SpriteSheetCollection::~SpriteSheetCollection() {
    if (instance == this) instance = nullptr;
}

bool SpriteSheetCollection::addSpriteSheet(const SpriteSheet* sheet) {
    if (!SpriteSheet::isValid(sheet) || hasSpriteSheet(sheet->getName())) return false;
    sheets.add(std::make_unique<SpriteSheet>(*sheet));
    return true;
}

bool SpriteSheetCollection::addSpriteSheet(TextArg name, TextArg imageFileName, TextArg definitionFileName) {
    if (name.isNull() || imageFileName.isNull() || definitionFileName.isNull()) return false;
    const SpriteSheet sheet(name, imageFileName, definitionFileName);
    return addSpriteSheet(&sheet);
}

bool SpriteSheetCollection::loadAllSpriteSheets() {
    bool all = true;
    // load() stands before && so that every sheet is tried even after one has failed.
    for (int i = 0; i < numberOfSpriteSheets(); ++i)
        all = getSpriteSheet(i)->load() && all;
    return all;
}

std::unique_ptr<SpriteSheetCollection> SpriteSheetCollection::readFrom(FileReader& reader, bool loadAll) {
    auto collection = DefinitionLines::readCollection<SpriteSheetCollection>(
        reader, SPRITE_SHEET_COLLECTION_HEADER, SPRITE_SHEET_COLLECTION_VERSION, SpriteSheet::readFrom,
        [](SpriteSheetCollection& sheets, SpriteSheet* sheet) {
            // The collection stores its own copy or refuses the sheet, so the one read is deleted
            // either way.
            sheets.addSpriteSheet(sheet);
            delete sheet;
        });
    // A sheet that fails to load does not discard the collection; isLoaded() tells which ones did.
    if (collection && loadAll) collection->loadAllSpriteSheets();
    return collection;
}

std::unique_ptr<SpriteSheetCollection> SpriteSheetCollection::readFrom(TextArg fileName, bool loadAll) {
    if (fileName.isNull() || *fileName.get() == '\0') return nullptr;
    FileReader reader(fileName);
    return readFrom(reader, loadAll);
}
