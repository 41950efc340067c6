#include "platform/system/Encoding.h"

#include <gmock/gmock.h>

namespace qb {
namespace {

using namespace std::string_view_literals;

// As the engine reads them, which is not always as the browsers' own table says.
TEST(Encoding, ReadsEachLabelAsTheEngineDoes)
{
    const struct {
        const char* Label;
        std::string_view Bytes;
        std::string_view Text;
    } cases[] = {
        {"GB2312", "\xD6\xD0 a\x80", "中 a€"},
        {"gb18030",
         "\xD6\xD0\x81\x30\x81\x30"
         "a",
         "中\u0080a"},                          // four bytes after two
        {"gb18030", "a\x81\x30z", "a\uFFFD0z"}, // four bytes broken at the end
        {"gb18030", "\x81\x30\x81", "\uFFFD"},
        {"x-gbk", "\x80", "€"},
        {"shift_jis", "\x81\x40\x41\xB1\x5C", "\u3000Aｱ\\"},
        {"SJIS", "\x93\xFA\x96", "日\x1A"},    // the start of a character, at the end
        {"ms932", "\x85\x40<b>", "\uFFFD<b>"}, // an undefined pair, whose second byte goes with it
        {"euc-kr", "\xB0\xA1\xFF\x41z",
         "가\x1A"
         "Az"},
        {"korean", "\xA2\xE8<p>", "\uFFFD<p>"}, // KS X 1001 of 1998 and later
        {"ks_c_5601-1987", "\xC9\x41<",
         "\x1A"
         "A<"},                                // no extension of Windows
        {"EUC-JP", "\xAD\xA1\xA1\xC1", "①～"}, // a NEC character, and the full-width tilde
        {"x-euc-jp", "\x8F\xB0\xA1", "丂"},
        {"big5", "\xA4\xA4\x87\x40", "中\uF266"}, // no extension of Hong Kong
        {"iso-2022-jp", "\x1B$B\x46\x7C\x1B(B!", "日!"},
        {"csiso2022jp", "a\x1B$B\x46", "a\uFFFD"},
        {"koi8", "\xC1", "а"},
        {"koi8-u", "\xAE\xBE", "╝╬"},
        {"koi8_r", "\xF1", "Я"},
        {"x-mac-ukrainian", "\x80", "А"},
        {"x-cp1250", "\x8A", "Š"},
        {"x-cp1258", "\xCC\xD2", "\u0300\u0309"},
        {"logical", "\xE0", "א"},
        {"iso-8859-6-e", "\xC7", "ا"},
        {"sun_eu_greek", "\xE1", "α"},
        {"l9", "\xA4", "€"},
        {"windows-1253", "\xAA\xFF", "ª\uFFFD"},
        {"cp1252", "\x93\x81\x94\x9D", "“\u0081”\u009D"},
        {" Latin1\t", "\xE9\x80", "é€"},
        {"ascii", "\xE9", "é"},
        {"UTF-8", "\xF4\x90\x80\x80!", "\uFFFD\uFFFD\uFFFD\uFFFD!"}, // beyond the last character
        {"utf8", "\xE4\xB8x\xC0\xAF\xED\xA0\x80", "\uFFFDx\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"utf-16le", "a\0\x5C\xD5\0\xD8"sv, "a한\uFFFD"},
        {"utf-16be", "\0a\xD8\x3D\xDE\x00\0"sv, "a😀\uFFFD"},
        {"iso-2022-kr", "abc", "\uFFFD"},
        {"hz-gb-2312", "", ""},
        {"x-user-defined", "a\x80\xFF", "a\uF780\uF7FF"},
        {"euc-kr", "", ""},
    };
    for (const auto& [label, bytes, text] : cases) {
        const std::optional<TextDecoder> decoder = TextDecoder::ForLabel(label);
        ASSERT_TRUE(decoder) << label;
        EXPECT_EQ(decoder->Decode(bytes), text) << label;
    }
    for (const char* unknown :
         {"utf-7", "ibm037", "latin1//translit", "cp949", "x-mac-greek", "iso-8859-16", "koi8-ru", ""})
        EXPECT_FALSE(TextDecoder::ForLabel(unknown)) << unknown;
}

TEST(Encoding, NamesTheEncodingOfALabel)
{
    const std::pair<const char*, std::string_view> cases[] = {
        {"latin1", "windows-1252"}, {"x-sjis", "Shift_JIS"},        {"gb2312", "GBK"},
        {"unicode", "UTF-16LE"},    {"ISO-2022-CN", "replacement"}, {"visual", "ISO-8859-8"},
    };
    for (const auto& [label, name] : cases)
        EXPECT_EQ(TextDecoder::ForLabel(label)->Name(), name) << label;
    for (const char* label : {"iso-2022-jp", "utf-16be", "replacement"})
        EXPECT_FALSE(TextDecoder::ForLabel(label)->ReadsAscii()) << label;
    for (const char* label : {"utf-8", "shift_jis", "gb18030", "x-user-defined"})
        EXPECT_TRUE(TextDecoder::ForLabel(label)->ReadsAscii()) << label;
}

TEST(Encoding, ReadsEachTextFromTheFirstState)
{
    const TextDecoder decoder = *TextDecoder::ForLabel("ISO-2022-JP");
    EXPECT_EQ(decoder.Decode("\x1B$B\x46\x7C"), "日");
    EXPECT_EQ(decoder.Decode("\x46\x7C"), "F|");
}

TEST(Encoding, ReadsATextInPiecesAsWhole)
{
    const std::pair<const char*, std::string_view> texts[] = {
        {"utf-8", "a中😀\xE4\xB8 b\xF0"},
        {"shift_jis", "\x93\xFA\x96\x7B\x8C\xEA <\x85\x40> \x93"},
        {"gb18030", "\xD6\xD0\x81\x30\x81\x30z\x81\x30"},
        {"iso-2022-jp", "\x1B$B\x46\x7C\x4B\x5C\x1B(Ba\x1B$"},
        {"utf-16le", "a\0\x3D\xD8\x00\xDE\x5C"sv},
        {"replacement", "abc"},
        {"x-user-defined", "a\x80"},
    };
    for (const auto& [label, bytes] : texts) {
        const TextDecoder decoder = *TextDecoder::ForLabel(label);
        const std::string whole = decoder.Decode(bytes);
        for (std::size_t size = 1; size <= bytes.size(); ++size) {
            StreamDecoder stream(decoder);
            std::string text;
            for (std::size_t at = 0; at < bytes.size(); at += size)
                stream.Decode(bytes.substr(at, size), text);
            stream.Finish(text);
            EXPECT_EQ(text, whole) << label << " in pieces of " << size;

            std::string pieces;
            decoder.DecodeInPieces(
                bytes,
                [&](std::string_view piece) {
                    EXPECT_LE(piece.size(), 3 * std::max<std::size_t>(size, 4) + 16);
                    pieces += piece;
                },
                size);
            EXPECT_EQ(pieces, whole) << label << " handed out in pieces of " << size;
        }
    }
}

TEST(Encoding, KeepsNoMoreMemoryThanTheTextNeeds)
{
    // ASCII in an encoding of two bytes a character grows by nothing, and CJK text by half.
    const std::string ascii(1 << 20, 'a');
    const std::string text = TextDecoder::ForLabel("shift_jis")->Decode(ascii);
    EXPECT_EQ(text, ascii);
    EXPECT_LE(text.capacity(), text.size() + text.size() / 8 + 64);

    std::string kanji;
    for (int i = 0; i < 1 << 18; ++i)
        kanji += "\x93\xFA";
    const std::string read = TextDecoder::ForLabel("shift_jis")->Decode(kanji);
    EXPECT_EQ(read.size(), kanji.size() / 2 * 3);
    EXPECT_LE(read.capacity(), read.size() + read.size() / 8 + 64);
}

TEST(Encoding, DetectsTheEncodingOfAnUndeclaredText)
{
    const auto repeated = [](std::string_view text) {
        std::string result;
        for (int i = 0; i < 40; ++i)
            result += text;
        return result;
    };
    const std::pair<std::string, std::string_view> cases[] = {
        {repeated("<p>"
                  "\x91\x53\x95\xB6\x8C\x9F\x8D\xF5\x83\x56\x83\x58\x83\x65\x83\x80\x82\xCC\x90\xE0\x96\xBE"
                  "\x8F\x91"),
         "Shift_JIS"},
        {repeated(
             "<p>\xC1\xB4\xCA\xB8\xB8\xA1\xBA\xF7\xA5\xB7\xA5\xB9\xA5\xC6\xA5\xE0 \xC0\xE2\xCC\xC0\xBD\xF1"),
         "EUC-JP"},
        {repeated("<p>caf\xE9 cr\xE8me br\xFBl\xE9"
                  "e, d\xE9j\xE0 vu "),
         "windows-1252"},
    };
    for (const auto& [bytes, name] : cases)
        EXPECT_EQ(DetectedEncoding(bytes).Name(), name);
}

} // namespace
} // namespace qb
