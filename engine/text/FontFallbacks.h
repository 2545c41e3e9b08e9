// Which fonts stand in for a font's missing glyphs: per font file a list of fallback files, tried
// in order, and a default list for fonts with none of their own. Names are font file names as the
// game asks for them (resolved through the search paths when a face opens); a font is matched by
// its file name without folders. Read when a face opens, so set the lists before the first label.
#pragma once

#include <string>
#include <vector>

namespace engine::FontFallbacks {

void set(const std::string& fontFile, std::vector<std::string> fallbackFiles);
void setDefault(std::vector<std::string> fallbackFiles);
// Empties every list.
void clear();
// The list for a font file or path: its own, else the default.
const std::vector<std::string>& forFont(const std::string& fontPath);

}  // namespace engine::FontFallbacks
