/*
 * Places rectangles left to right on a shelf and opens a new one below when the row is full, never
 * returning to space left behind.
 */
#include "engine/text/AtlasPacker.h"

#include <algorithm>

namespace engine {

AtlasPacker::AtlasPacker(int width, int initialHeight, int maxHeight)
    : m_width(width), m_height(std::max(1, initialHeight)), m_maxHeight(std::max(m_height, maxHeight)) {}

bool AtlasPacker::insert(int w, int h, int& x, int& y) {
    if (w <= 0 || h <= 0 || w > m_width || h > m_maxHeight) return false;
    if (m_cursorX + w > m_width) {
        m_shelfY += m_shelfHeight;
        m_shelfHeight = 0;
        m_cursorX = 0;
    }
    const int needed = m_shelfY + std::max(m_shelfHeight, h);
    if (needed > m_maxHeight) return false;
    // Doubling stops at the limit: from 64 with a limit of 200, a need of 150 gives 128, then 200.
    while (m_height < needed)
        m_height = std::min(m_height * 2, m_maxHeight);
    x = m_cursorX;
    y = m_shelfY;
    m_cursorX += w;
    m_shelfHeight = std::max(m_shelfHeight, h);
    return true;
}

}  // namespace engine
