// Commits a finished temporary file over its target so that a crash leaves
// the old or the new file whole. Whole-content writes use the engine's
// FileUtils::writeFileAtomically; this is for files filled by a stream.
#pragma once

#include <string>

namespace AtomicFile {

// Flushes temporaryPath to disk and renames it over finalPath, then flushes
// the folder; false (finalPath untouched) when any step fails.
bool replaceWith(const std::string& temporaryPath, const std::string& finalPath);

} // namespace AtomicFile
