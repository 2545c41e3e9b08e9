/*
 * Finds frames by name and pictures by file. Named frames live in frames_; pictures packed on
 * atlas pages live in atlasPictures_ under the resolved path of their file. loadPictureAtlases()
 * fills that second map from the lists beside the pages, reading the page sizes but decoding
 * nothing, and getPictureFrame() looks there first and then falls back to the file itself.
 * Pictures asked for before the atlases are loaded therefore come from their own files.
 */
#include "engine/scene/SpriteFrameCache.h"

#include "engine/files/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "engine/platform/Log.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <utility>
#include <vector>

namespace engine {

namespace {

bool fail(std::string* error, std::string reason) {
    if (error) *error = std::move(reason);
    return false;
}

using ParsedFrames = std::vector<std::pair<std::string, Rect>>;

// The frames of a frame list over a picture of the given pixel size; all or nothing.
bool parseFrameList(const std::string& text, const std::string& listName, const Size& pictureSize, ParsedFrames& parsed,
                    std::string* error) {
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        const auto first = line.find_first_not_of(" \t\r");
        // Blank lines and lines starting with # are skipped but still counted, so the number in an
        // error matches the file. A carriage return counts as blank, which lets lists with Windows
        // line ends through.
        if (first == std::string::npos || line[first] == '#') continue;
        const std::string where = listName + ":" + std::to_string(number) + ": ";
        std::istringstream fields(line);
        std::string name, rest;
        float x = 0, y = 0, width = 0, height = 0;
        // Names cannot hold spaces, and a sixth field is refused: "hero 0 0 32 32 x" fails.
        if (!(fields >> name >> x >> y >> width >> height) || (fields >> rest))
            return fail(error, where + "expected NAME X Y WIDTH HEIGHT");
        const Rect rect(x, y, width, height);
        // A frame may touch the edge: on a picture 64 wide, x 32 with width 32 passes and width 33
        // fails.
        if (x < 0 || y < 0 || rect.getMaxX() > pictureSize.width || rect.getMaxY() > pictureSize.height)
            return fail(error, where + "frame " + name + " lies outside the picture");
        if (width <= 0 || height <= 0) return fail(error, where + "empty frame " + name);
        parsed.emplace_back(name, rect);
    }
    if (parsed.empty()) return fail(error, listName + ": no frames");
    return true;
}

// A PNG's size from its header, without decoding it.
bool readPngSize(const std::string& path, Size& size) {
    std::ifstream file(path, std::ios::binary);
    // 24 bytes cover the signature (8), the length and type of the first chunk (4 each) and the
    // width and height (4 each). A shorter file is refused.
    std::array<unsigned char, 24> header{};
    if (!file.read(reinterpret_cast<char*>(header.data()), header.size())) return false;
    static constexpr unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!std::equal(std::begin(kSignature), std::end(kSignature), header.begin())) return false;
    if (std::string(header.begin() + 12, header.begin() + 16) != "IHDR") return false;
    const auto bigEndian = [&](std::size_t at) {
        // Most significant byte first: 0, 0, 4, 0 gives 4 << 8 = 1024. The top byte is widened to
        // unsigned before its shift, because 128 or more shifted by 24 does not fit a 32-bit int.
        return static_cast<float>((static_cast<unsigned long>(header[at]) << 24) | (header[at + 1] << 16) |
                                  (header[at + 2] << 8) | header[at + 3]);
    };
    size = Size(bigEndian(16), bigEndian(20));
    return size.width > 0 && size.height > 0;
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
    ParsedFrames parsed;
    if (!parseFrameList(FileUtils::getInstance().getStringFromFile(fullList), listFile, texture->getPixelRect().size,
                        parsed, error))
        return false;
    // Reached only when the whole list is good, so a bad one adds no frames. A name already cached
    // is replaced.
    for (const auto& [name, rect] : parsed)
        frames_[name] = SpriteFrame::create(texture, rect);
    return true;
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    auto found = frames_.find(name);
    return found == frames_.end() ? nullptr : found->second.get();
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) { frames_.erase(name); }

void SpriteFrameCache::removeAllSpriteFrames() { frames_.clear(); }

std::size_t SpriteFrameCache::loadPictureAtlases() {
    atlasPictures_.clear();
    const FileUtils& files = FileUtils::getInstance();
    std::set<std::string> seen;
    for (const std::string& entry : files.getSearchPaths()) {
        const std::string folder = files.resolveSearchEntry(entry);
        if (!seen.insert(folder).second) continue;
        for (int page = 0;; ++page) {
            const std::string stem = folder + ATLAS_PREFIX + std::to_string(page);
            const std::string listPath = stem + ".txt", pagePath = stem + ".png";
            std::vector<std::uint8_t> text;
            // The first missing list ends the folder's pages: with 0, 1 and 3 present, 3 is not
            // read. A page that fails below is only skipped, and the count goes on.
            if (!files.readFile(listPath, text)) break;
            Size pageSize;
            ParsedFrames parsed;
            // Stands for a failed readPngSize(); parseFrameList() overwrites it with its own
            // reason.
            std::string error = "cannot read the page " + pagePath;
            if (!readPngSize(pagePath, pageSize) ||
                !parseFrameList({text.begin(), text.end()}, listPath, pageSize, parsed, &error)) {
                logWarningf("SPRITE", "atlas skipped: %s", error.c_str());
                continue;
            }
            for (const auto& [name, rect] : parsed) {
                // The key must match what fullPathForFilename() returns, since lookups use that:
                // folder "res/" and name "ui/a.png" give "res/ui/a.png".
                const std::string picture = folder + name;
                atlasPictures_[picture] = SpriteFrame::createAtlasPiece(pagePath, rect, picture);
            }
        }
    }
    return atlasPictures_.size();
}

void SpriteFrameCache::preloadPictures(const std::vector<std::string>& fileNames) const {
    const FileUtils& files = FileUtils::getInstance();
    std::vector<std::string> sources;
    std::set<std::string> seen;
    for (const std::string& fileName : fileNames) {
        std::string path = files.fullPathForFilename(fileName);
        if (const auto found = atlasPictures_.find(path); found != atlasPictures_.end())
            path = found->second->getPagePath();
        // Pictures that share a page ask for it once: ten names on one page add one source. A name
        // that was not found has an empty path and is left out.
        if (!path.empty() && seen.insert(path).second) sources.push_back(path);
    }
    TextureCache::getInstance().preloadImages(sources);
}

void SpriteFrameCache::removeAllPictureAtlases() { atlasPictures_.clear(); }

SpriteFrame* SpriteFrameCache::getPictureFrame(const std::string& fileName) {
    const std::string path = FileUtils::getInstance().fullPathForFilename(fileName);
    if (path.empty()) return nullptr;
    // Asking for the texture decodes the page now if it is not cached; when that fails, the
    // picture is drawn from its own file instead.
    if (auto found = atlasPictures_.find(path); found != atlasPictures_.end() && found->second->getTexture())
        return found->second.get();
    return getPictureFileFrame(path);
}

SpriteFrame* SpriteFrameCache::getPictureFileFrame(const std::string& fileName) {
    const std::string path = FileUtils::getInstance().fullPathForFilename(fileName);
    if (path.empty()) return nullptr;
    Texture2D* texture = TextureCache::getInstance().addImage(path);
    if (!texture) return nullptr;
    // The frame goes into neither map: each call makes a new autoreleased one, so a caller that
    // keeps it must hold a reference.
    return SpriteFrame::createPicture(texture, texture->getPixelRect(), path);
}

}  // namespace engine
