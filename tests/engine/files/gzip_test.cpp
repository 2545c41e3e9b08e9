#include "engine/files/Gzip.h"

#include <gtest/gtest.h>

#include <string>
#include <zlib.h>

using namespace engine;

namespace {

// Compresses with gzip (windowBits 31) or zlib (15) headers.
std::vector<std::uint8_t> compress(const std::string& text, int windowBits) {
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY);
    std::vector<std::uint8_t> out(deflateBound(&stream, text.size()) + 32);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

TEST(Gzip, InflatesGzipAndZlibAndRejectsDamage) {
    std::string text;
    for (int i = 0; i < 5000; ++i)
        text += "Animation Name = spin " + std::to_string(i) + "\n";
    const auto gz = compress(text, 31);
    EXPECT_TRUE(isGzipData(gz.data(), gz.size()));
    std::vector<std::uint8_t> out;
    ASSERT_TRUE(gunzipData(gz.data(), gz.size(), out));
    EXPECT_EQ(std::string(out.begin(), out.end()), text);

    const auto zl = compress(text, 15);
    EXPECT_FALSE(isGzipData(zl.data(), zl.size()));
    ASSERT_TRUE(gunzipData(zl.data(), zl.size(), out));
    EXPECT_EQ(out.size(), text.size());

    EXPECT_FALSE(gunzipData(gz.data(), gz.size() / 2, out)) << "truncated";
    EXPECT_TRUE(out.empty());
    auto corrupt = gz;
    corrupt[corrupt.size() / 2] ^= 0xff;
    EXPECT_FALSE(gunzipData(corrupt.data(), corrupt.size(), out));
    EXPECT_FALSE(gunzipData(gz.data(), gz.size(), out, text.size() - 1)) << "over the output cap";
    const std::uint8_t plain[] = {'h', 'i'};
    EXPECT_FALSE(gunzipData(plain, sizeof plain, out));
}

}  // namespace
