// One HTTP(S) GET through libcurl whose body goes into an open file: the deals client's requests and
// the utilities' file download. It knows nothing of addresses or answers; its callers build those.
#pragma once

#include <cstdio>
#include <string>

namespace HttpTransfer {

struct Settings {
    std::string caFile;  // extra trust anchor (PEM) for tests; empty = the system's store
    long connectTimeoutMs = 10000;
    long totalTimeoutMs = 30000;
    long long maxBodyBytes = 1024 * 1024;  // a longer answer fails the transfer
};

// libcurl's process-wide set-up; call on the main thread before any worker starts. Later calls do nothing.
void initializeOnce();

// GETs `url` into `file`, following redirects (http and https; only https from an https address),
// certificates verified. True only when the transfer completed with HTTP status 200, within
// `maxBodyBytes`, and every byte reached the file; a longer body is stopped when it passes the cap.
bool download(const std::string& url, std::FILE* file, const Settings& settings);

}  // namespace HttpTransfer
