// An HTTP transfer into a temporary file, committed atomically.
#include "platform/GWDownload.h"

#include "engine/files/FileUtils.h"

#include <cstdio>

#include "platform/HttpTransfer.h"

namespace GWHelperFunctions {

// The result is fwrite's item count, which equals the byte count only when size is 1; a count
// below the one asked for means the write failed.
std::size_t write_data(void* data, std::size_t size, std::size_t count, void* file) {
    return std::fwrite(data, size, count, static_cast<std::FILE*>(file));
}

bool downloadFile(const char* url, const char* temporaryPath, const char* finalPath) {
    if (url == nullptr || temporaryPath == nullptr || finalPath == nullptr) return false;
    std::FILE* file = std::fopen(temporaryPath, "wb");
    if (file == nullptr) return false;
    HttpTransfer::initializeOnce();
    const bool received = HttpTransfer::download(url, file, HttpTransfer::Settings{});
    // Flush and close run whatever the transfer's result, so the handle is always released;
    // buffered data can still fail to reach the file here, so both results count.
    const bool flushed = std::fflush(file) == 0;
    const bool closed = std::fclose(file) == 0;
    // The && order makes the replacement the last step, tried only once the data is received,
    // flushed and closed.
    if (received && flushed && closed && engine::FileUtils::getInstance().replaceFileWith(temporaryPath, finalPath))
        return true;
    std::remove(temporaryPath);
    return false;
}

}  // namespace GWHelperFunctions
