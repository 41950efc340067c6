#include "common/package/MD5.h"
#include "common/package/ZComp32.h"

#include <gmock/gmock.h>

#include <random>
#include <set>

#include <zlib.h>

namespace qb {
namespace {

TEST(MD5, GivesTheKnownDigests)
{
    // The runs of letters lie on either side of the lengths at which padding needs a further block.
    const std::pair<std::string, const char*> cases[] = {
        {"abc", "900150983CD24FB0D6963F7D28E17F72"},
        {std::string(55, 'a'), "EF1772B6DFF9A122358552954AD0DF65"},
        {std::string(56, 'a'), "3B0C8AC703F828B04C6C197006D17218"},
        {std::string(64, 'a'), "014842D480B571495A4A0363793F7367"},
        {std::string(1'000'000, 'a'), "7707D6AE4E027C70EEA2A935C2296F21"},
    };
    for (const auto& [text, digest] : cases)
        EXPECT_EQ(StringDigestText(text), digest) << text.size();
}

TEST(Compression, EachLevelCompressesAsItsZlibLevel)
{
    // Words from a small vocabulary, which the four zlib levels all compress differently.
    std::mt19937 random(1);
    std::string text;
    while (text.size() < 100'000)
        text += std::string(1 + random() % 7, static_cast<char>('a' + random() % 5)) + ' ';
    const ByteSpan data = AsBytes(text);

    constexpr int ZlibLevel[] = {0, 1, 9, 6};
    std::set<Bytes> blocks;
    for (std::uint8_t level = 0; level < 4; ++level) {
        Bytes expected(compressBound(data.size()));
        uLongf size = expected.size();
        ASSERT_EQ(compress2(expected.data(), &size, data.data(), data.size(), ZlibLevel[level]), Z_OK);
        expected.resize(size);
        const CompressedBlock block = TZCompress{level}.CompressStream(data);
        EXPECT_EQ(Bytes(block.begin() + 4, block.end()), expected) << +level;
        blocks.insert(expected);
    }
    EXPECT_EQ(blocks.size(), 4U);
}

TEST(Compression, RoundTripsAtEveryLevelAndSize)
{
    std::mt19937 random(1);
    for (std::uint8_t level = 0; level < 4; ++level) {
        for (const std::size_t size : {0, 1, 65535, 65536, 300'000}) {
            for (const unsigned alphabet : {1, 256}) {
                Bytes data(size);
                std::ranges::generate(data, [&] { return random() % alphabet; });
                const CompressedBlock block = TZCompress{level}.CompressStream(data);
                EXPECT_EQ(TZCompress().DecompressStream(block), data) << +level << ' ' << size;
            }
        }
    }
}

TEST(Compression, ReportsZlibsCode)
{
    CompressedBlock block = TZCompress().CompressStream(AsBytes("some text"));
    block.back() ^= 1;
    EXPECT_THAT([&] { TZCompress().DecompressStream(block); },
                testing::ThrowsMessage<ECompressionError>("Error in compression: -3"));
    EXPECT_THROW(TZCompress{4}.CompressStream({}), ECompressionError);
}

TEST(Compression, LeavesTheStreamsChecksumToACallerThatCheckedTheStreamButNotItsEnd)
{
    const Bytes data = ToBytes(std::string(100'000, 'q'));
    CompressedBlock block = TZCompress().CompressStream(data);
    block.back() ^= 1;
    const TZCompress unchecked{.CheckInflated = false};
    EXPECT_EQ(unchecked.DecompressStream(block), data);

    block.pop_back();
    EXPECT_THROW(unchecked.DecompressStream(block), ECompressionError);
}

} // namespace
} // namespace qb
