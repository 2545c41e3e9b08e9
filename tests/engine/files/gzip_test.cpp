/*
 * Packs one text as gzip and as zlib and checks that both inflate, then that damaged, over-long
 * and plain input is refused.
 */
#include "engine/files/Gzip.h"
#include "support/Compress.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;

namespace {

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

    // `out` still holds the text from the zlib pass, so the empty check below shows that a failed
    // call clears earlier output.
    EXPECT_FALSE(gunzipData(gz.data(), gz.size() / 2, out)) << "truncated";
    EXPECT_TRUE(out.empty());
    auto corrupt = gz;
    corrupt[corrupt.size() / 2] ^= 0xff;
    EXPECT_FALSE(gunzipData(corrupt.data(), corrupt.size(), out));
    // The data is intact here; the cap is one byte short of the text.
    EXPECT_FALSE(gunzipData(gz.data(), gz.size(), out, text.size() - 1)) << "over the output cap";
    const std::uint8_t plain[] = {'h', 'i'};
    EXPECT_FALSE(gunzipData(plain, sizeof plain, out));
}

}  // namespace
