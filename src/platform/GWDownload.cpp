// libcurl transfer into a temporary file, committed atomically.
#include "platform/GWDownload.h"

#include <cstdio>
#include <curl/curl.h>

#include "platform/AtomicFile.h"

namespace GWHelperFunctions {

std::size_t write_data(void* data, std::size_t size, std::size_t count, void* file) {
    return std::fwrite(data, size, count, static_cast<std::FILE*>(file));
}

namespace {

bool transfer(CURL* curl, const char* url, std::FILE* file) {
    curl_easy_setopt(curl, CURLOPT_URL, url);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, write_data);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, file);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "libcurl-agent/1.0");
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    return curl_easy_perform(curl) == CURLE_OK;
}

} // namespace

bool downloadFile(const char* url, const char* temporaryPath, const char* finalPath) {
    if (url == nullptr || temporaryPath == nullptr || finalPath == nullptr) return false;
    CURL* curl = curl_easy_init();
    if (curl == nullptr) return false;
    std::FILE* file = std::fopen(temporaryPath, "wb");
    if (file == nullptr) {
        curl_easy_cleanup(curl);
        return false;
    }
    const bool received = transfer(curl, url, file);
    curl_easy_cleanup(curl);
    const bool flushed = std::fflush(file) == 0;
    const bool closed = std::fclose(file) == 0;
    if (received && flushed && closed && AtomicFile::replaceWith(temporaryPath, finalPath)) return true;
    std::remove(temporaryPath);
    return false;
}

} // namespace GWHelperFunctions
