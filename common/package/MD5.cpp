#include "common/package/MD5.h"

#include "platform/system/ByteReader.h"
#include "platform/system/ByteWriter.h"

namespace qb {
namespace {

/// The first 32 bits of the fraction of |sin(i + 1)|.
constexpr std::uint32_t Sines[64] = {
    0xD76AA478, 0xE8C7B756, 0x242070DB, 0xC1BDCEEE, 0xF57C0FAF, 0x4787C62A, 0xA8304613, 0xFD469501,
    0x698098D8, 0x8B44F7AF, 0xFFFF5BB1, 0x895CD7BE, 0x6B901122, 0xFD987193, 0xA679438E, 0x49B40821,
    0xF61E2562, 0xC040B340, 0x265E5A51, 0xE9B6C7AA, 0xD62F105D, 0x02441453, 0xD8A1E681, 0xE7D3FBC8,
    0x21E1CDE6, 0xC33707D6, 0xF4D50D87, 0x455A14ED, 0xA9E3E905, 0xFCEFA3F8, 0x676F02D9, 0x8D2A4C8A,
    0xFFFA3942, 0x8771F681, 0x6D9D6122, 0xFDE5380C, 0xA4BEEA44, 0x4BDECFA9, 0xF6BB4B60, 0xBEBFBC70,
    0x289B7EC6, 0xEAA127FA, 0xD4EF3085, 0x04881D05, 0xD9D4D039, 0xE6DB99E5, 0x1FA27CF8, 0xC4AC5665,
    0xF4292244, 0x432AFF97, 0xAB9423A7, 0xFC93A039, 0x655B59C3, 0x8F0CCC92, 0xFFEFF47D, 0x85845DD1,
    0x6FA87E4F, 0xFE2CE6E0, 0xA3014314, 0x4E0811A1, 0xF7537E82, 0xBD3AF235, 0x2AD7D2BB, 0xEB86D391,
};

constexpr int Rotations[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

void DigestBlock(MD5Context& context)
{
    ByteReader in(context.Buffer);
    std::array<std::uint32_t, 16> words{};
    for (std::uint32_t& word : words)
        word = in.U32();

    auto [a, b, c, d] = context.State;
    for (std::size_t i = 0; i < 64; ++i) {
        const std::size_t round = i / 16;
        const std::uint32_t mix[] = {(b & c) | (~b & d), (d & b) | (~d & c), b ^ c ^ d, c ^ (b | ~d)};
        const std::size_t word[] = {i, 5 * i + 1, 3 * i + 5, 7 * i};
        const std::uint32_t sum = a + mix[round] + Sines[i] + words[word[round] % 16];
        a = d;
        d = c;
        c = b;
        b += std::rotl(sum, Rotations[round][i % 4]);
    }
    context.State = {context.State[0] + a, context.State[1] + b, context.State[2] + c, context.State[3] + d};
}

std::size_t BytesBuffered(const MD5Context& context)
{
    return context.BitCount / 8 % context.Buffer.size();
}

} // namespace

MD5Context MD5Init()
{
    return {.State = {0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476}};
}

void MD5Update(MD5Context& context, ByteSpan bytes)
{
    for (const std::uint8_t byte : bytes) {
        context.Buffer[BytesBuffered(context)] = byte;
        context.BitCount += 8;
        if (BytesBuffered(context) == 0)
            DigestBlock(context);
    }
}

MD5Digest MD5Final(MD5Context& context)
{
    // A one bit, then zeros until the eight bytes of the length complete a block.
    Bytes padding{0x80};
    ByteWriter tail(padding);
    tail.Zeros((64 + 55 - BytesBuffered(context)) % 64);
    tail.U64(context.BitCount);
    MD5Update(context, padding);

    MD5Digest digest{};
    for (std::size_t i = 0; i < digest.size(); ++i)
        digest[i] = static_cast<std::uint8_t>(context.State[i / 4] >> (i % 4 * 8));
    context = {};
    return digest;
}

MD5Digest MD5Buffer(ByteSpan bytes)
{
    MD5Context context = MD5Init();
    MD5Update(context, bytes);
    return MD5Final(context);
}

bool MD5Match(std::string_view text, const MD5Digest& digest)
{
    return MD5Buffer(AsBytes(text)) == digest;
}

std::string DigestText(ByteSpan digest)
{
    constexpr std::string_view Digits = "0123456789ABCDEF";
    std::string text;
    for (const std::uint8_t byte : digest)
        text.append({Digits[byte / 16], Digits[byte % 16]});
    return text;
}

std::string BufferDigestText(ByteSpan bytes)
{
    return DigestText(MD5Buffer(bytes));
}

std::string StringDigestText(std::string_view text)
{
    return BufferDigestText(AsBytes(text));
}

} // namespace qb
