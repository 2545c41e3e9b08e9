// Shelf packing of rectangles into a square-ish atlas that grows in height
// (doubling) up to a limit. Only bookkeeping: it owns no pixels.
#pragma once

namespace engine {

class AtlasPacker {
public:
    AtlasPacker(int width, int initialHeight, int maxHeight);

    // Finds room for w x h; false when even the largest height cannot hold it.
    // The atlas height may grow; positions handed out earlier stay valid.
    bool insert(int w, int h, int& x, int& y);
    int width() const { return m_width; }
    int height() const { return m_height; }

private:
    int m_width;
    int m_height;
    int m_maxHeight;
    int m_shelfY = 0;       // top of the current shelf
    int m_shelfHeight = 0;  // tallest rectangle on it
    int m_cursorX = 0;      // next free column on it
};

}  // namespace engine
