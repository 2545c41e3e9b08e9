// A whole-file HTTP download that replaces its target only after a complete,
// successful transfer. Blocking; nothing in the game calls it on a screen.
#pragma once

#include <cstddef>

namespace GWHelperFunctions {

// Fetches url into temporaryPath, then moves it over finalPath. True only
// when the transfer succeeded (HTTP status 200) and the file was
// replaced; otherwise finalPath is untouched and the temporary removed.
bool downloadFile(const char* url, const char* temporaryPath, const char* finalPath);

// The transfer's write callback: writes to the open FILE* and answers the items written.
std::size_t write_data(void* data, std::size_t size, std::size_t count, void* file);

}  // namespace GWHelperFunctions
