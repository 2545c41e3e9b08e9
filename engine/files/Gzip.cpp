/*
 * Recognises gzip data by its two leading bytes and inflates a stream held in memory. Input
 * reaches zlib in slices, and output passes through a fixed stack buffer before it is appended to
 * the caller's vector.
 */
#include "engine/files/Gzip.h"

#include <zlib.h>

namespace engine {

bool isGzipData(const std::uint8_t* data, std::size_t size) {
    return data != nullptr && size >= 2 && data[0] == 0x1f && data[1] == 0x8b;
}

bool gunzipData(const std::uint8_t* data, std::size_t size, std::vector<std::uint8_t>& out, std::size_t maxOutput) {
    out.clear();
    if (data == nullptr || size == 0) return false;
    z_stream stream{};
    // 15 window bits + 32: accept both gzip and zlib headers.
    if (inflateInit2(&stream, 15 + 32) != Z_OK) return false;
    stream.next_in = const_cast<Bytef*>(data);
    std::size_t remaining = size;
    std::uint8_t chunk[64 * 1024];
    int status = Z_OK;
    while (status != Z_STREAM_END) {
        if (stream.avail_in == 0) {
            if (remaining == 0) break;  // truncated
            // zlib counts input in a uInt, narrower than size_t on 64-bit systems, hence slices of
            // at most 1 GiB; inflate itself advances next_in.
            const auto feed = static_cast<uInt>(remaining > (1u << 30) ? (1u << 30) : remaining);
            stream.avail_in = feed;
            remaining -= feed;
        }
        stream.next_out = chunk;
        stream.avail_out = sizeof chunk;
        status = inflate(&stream, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END) break;
        const std::size_t produced = sizeof chunk - stream.avail_out;
        // Tested before the append, so out never exceeds maxOutput; the changed status then makes
        // the exit path empty it.
        if (out.size() + produced > maxOutput) {
            status = Z_MEM_ERROR;
            break;
        }
        out.insert(out.end(), chunk, chunk + produced);
    }
    inflateEnd(&stream);
    if (status != Z_STREAM_END) out.clear();
    return status == Z_STREAM_END;
}

}  // namespace engine
