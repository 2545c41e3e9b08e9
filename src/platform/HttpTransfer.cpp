/*
 * Performs one blocking GET and streams the body straight into the caller's file, counting bytes
 * against a cap as they arrive. Each download has its own libcurl handle and its own count on the
 * stack, so calls share nothing but libcurl's global set-up, which has to be done first. The file
 * is neither closed nor rewound here, and after a false answer it may already hold part of a body
 * or an error page.
 */
#include "platform/HttpTransfer.h"

#include "platform/GWDownload.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <string_view>

namespace {

// Lets unique_ptr free the handle on every return path of download.
struct EasyDeleter {
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};

struct Sink {
    std::FILE* file;
    long long room;  // bytes the body may still take
};

// Answering fewer bytes than offered makes libcurl stop the transfer with a write error.
std::size_t writeCapped(char* data, std::size_t size, std::size_t count, void* target) {
    auto* sink = static_cast<Sink*>(target);
    const auto bytes = static_cast<long long>(size * count);
    // A chunk that would pass the cap is refused whole; one that exactly uses up the room is still
    // written.
    if (bytes > sink->room) {
        return 0;
    }
    sink->room -= bytes;
    return GWHelperFunctions::write_data(data, 1, size * count, sink->file);
}

bool isHttps(const std::string& url) {
    constexpr std::string_view scheme = "https://";
    return url.size() >= scheme.size() && std::equal(scheme.begin(), scheme.end(), url.begin(), [](char a, char b) {
               return a == std::tolower(static_cast<unsigned char>(b));
           });
}

}  // namespace

namespace HttpTransfer {

void initializeOnce() {
    static const bool initialized = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    (void)initialized;
}

bool download(const std::string& url, std::FILE* file, const Settings& settings) {
    const std::unique_ptr<CURL, EasyDeleter> easy(curl_easy_init());
    if (!easy) {
        return false;
    }
    CURL* handle = easy.get();
    Sink sink{file, settings.maxBodyBytes};
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, writeCapped);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &sink);
    // This rejects an answer whose announced length is over the cap; writeCapped also covers one
    // that announces none.
    curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(settings.maxBodyBytes));
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    // An answer asked for over TLS must not come back in the clear.
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, isHttps(url) ? "https" : "http,https");
    curl_easy_setopt(handle, CURLOPT_USERAGENT, "libcurl-agent/1.0");
    // Keeps libcurl from using signals for its timeouts, which is needed when transfers run on
    // worker threads.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, settings.connectTimeoutMs);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, settings.totalTimeoutMs);
    if (!settings.caFile.empty()) {
        curl_easy_setopt(handle, CURLOPT_CAINFO, settings.caFile.c_str());
    }
    if (curl_easy_perform(handle) != CURLE_OK) {
        return false;
    }
    // After redirects this is the status of the last response. Other success codes, such as 204,
    // also answer false.
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    return status == 200;
}

}  // namespace HttpTransfer
