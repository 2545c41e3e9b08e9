// Sprite frames by name, for Sprite::createWithSpriteFrameName and frame
// animations. Names are used as given (no trimming or case folding here).
// Also the picture atlases of the search paths: the small pictures of a
// resource folder packed onto a few pages, so pictures drawn together share a
// texture while every caller still names a picture by its file.
//
// Frame list files describe the pieces of one packed picture, a line each:
//   NAME X Y WIDTH HEIGHT
// in pixels of the picture, origin top-left. Blank lines and lines starting
// with '#' are skipped. NAME holds no blanks.
#pragma once

#include "engine/scene/SpriteFrame.h"

#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace engine {

class SpriteFrameCache {
public:
    // In each search path folder, the frame lists atlas0.txt, atlas1.txt, ... (until one is
    // missing) over the pages atlas0.png, atlas1.png, ...; NAME is a picture file name in
    // that folder. A picture on a page needs no file of its own: it counts as in the folder
    // for the search paths' order, and its page piece stands in where its whole file is asked for.
    static constexpr const char* ATLAS_PREFIX = "atlas";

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

    // Reads the atlases of the folders on FileUtils' search paths, in place of those read
    // before (call it again after the search paths change). Pages are decoded when a
    // picture on them is first shown. A broken frame list is skipped with a line on stdout.
    // Answers the number of pictures found on pages.
    std::size_t loadPictureAtlases();
    void removeAllPictureAtlases();
    // The frame that draws a picture file: its piece of an atlas page when the file, resolved
    // through the search paths, is on one whose page decodes; otherwise the whole file through
    // the texture cache. Null when neither can be loaded.
    SpriteFrame* getPictureFrame(const std::string& fileName);
    // The whole picture file, never its atlas piece (for drawing that samples beyond the
    // picture); for a picture only a page holds, a texture of its own cut from the page. Null
    // when it cannot be loaded.
    SpriteFrame* getPictureFileFrame(const std::string& fileName);
    // Starts decoding, on worker threads, the files these pictures are drawn from (their atlas pages,
    // or their own files), so showing them later waits for no decode (TextureCache::preloadImages).
    void preloadPictures(const std::vector<std::string>& fileNames) const;

private:
    // The path a picture name resolves to: the first search folder holding its file or listing it
    // on a page. Empty when neither is found.
    std::string resolvePicture(const std::string& fileName) const;
    // A texture of its own for a picture only a page holds, cut from the page.
    Texture2D* pageOnlyPictureTexture(const std::string& path) const;

    std::map<std::string, RefPtr<SpriteFrame>> frames_;
    std::map<std::string, RefPtr<SpriteFrame>> atlasPictures_;  // by resolved picture path
    std::set<std::string> pageOnlyNames_;                       // pictures some page holds without a file
    std::set<std::string> pageOnlyPaths_;
};

}  // namespace engine
