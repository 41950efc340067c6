#include "platform/system/Text.h"

#include "platform/system/Encoding.h"
#include "platform/system/Environment.h"
#include "platform/system/Path.h"

#include <gmock/gmock.h>

namespace qb {
namespace {

TEST(Text, ShowsWhatIsNotUtf8AsWindows1252)
{
    const std::pair<const char*, const char*> cases[] = {
        {"café 中 😀", "café 中 😀"},      {"caf\xE9 \x80", "café €"}, {"\xC0\xAF", "À¯"}, // an overlong slash
        {"\xED\xA0\x80", "í\u00A0€"}, // half a surrogate pair
        {"cut \xE4\xB8", "cut ä\u00B8"},
    };
    for (const auto& [stored, shown] : cases) {
        EXPECT_EQ(ToDisplayText(stored), shown);
        EXPECT_EQ(IsValidUtf8(stored), std::string_view(stored) == shown);
    }
}

TEST(Text, DecodesOtherEncodings)
{
    using namespace std::string_view_literals;
    const struct {
        const char* Encoding;
        std::string_view Bytes;
        std::optional<std::string> Text; // nothing when the system does not know the encoding
        bool ReadsAscii = true;
    } cases[] = {
        {"GB18030", "\xD6\xD0 a", "中 a"},
        {"GB18030",
         "\xD6\xD0\x81\x30\x81\x30"
         "a",
         "中\u0080a"},                                    // a character of four bytes after one of two
        {"CP932", "\x81\x40\x41\xB1", "\u3000Aｱ"},        // a pair, then characters of one byte
        {"CP949", "\xB0\xA1\xFF\x41z", "가\uFFFDAz"},     // a byte that starts nothing
        {"cp1252", "\x93\x81\x94\x9D", "“\u0081”\u009D"}, // bytes that the code page leaves out
        {"Windows-1252", "\x80\xE9", "€é"},
        {"SHIFT_JIS", "\x93\xFA\x96", "日\uFFFD"}, // the start of a character, at the end
        {"ISO-2022-JP", "\x1B$B\x46\x7C\x1B(B!", "日!"},
        {"UTF-8", "\xF4\x90\x80\x80!", "\uFFFD\uFFFD\uFFFD\uFFFD!"}, // beyond the last character
        {"utf8", "\xE4\xB8x\xC0\xAF\xED\xA0\x80", "\uFFFDx\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"EUC-KR", "", ""},
        {"UTF-16LE", "a\0\x5C\xD5"sv, "a한", false},
        {"UTF-16", "\xFE\xFF\0a"sv, "a", false},
        {"UTF-7", "+-", "+", false},
        {"IBM037", "\xC1", "A", false},
        {"latin1//TRANSLIT", "a", std::nullopt},
        {"no-such-encoding", "a", std::nullopt},
        {"", "a", std::nullopt},
    };
    for (const auto& [encoding, bytes, text, readsAscii] : cases) {
        const std::optional<TextDecoder> decoder = TextDecoder::Open(encoding);
        ASSERT_EQ(decoder.has_value(), text.has_value()) << encoding;
        if (!decoder)
            continue;
        EXPECT_EQ(decoder->Decode(bytes), *text) << encoding;
        EXPECT_EQ(decoder->ReadsAscii(), readsAscii) << encoding;
    }
}

TEST(Text, DecodesEachTextFromTheFirstShiftState)
{
    const std::optional<TextDecoder> decoder = TextDecoder::Open("ISO-2022-JP");
    ASSERT_TRUE(decoder);
    EXPECT_EQ(decoder->Decode("\x1B$B\x46\x7C"), "日");
    EXPECT_EQ(decoder->Decode("\x46\x7C"), "F|");
}

TEST(Text, ComparesWithoutCaseInAnyScript)
{
    EXPECT_TRUE(SameText("ÉCOLE/Привет.HTM", "école/пРИВЕТ.htm"));
    EXPECT_EQ(FoldCase("ΟΔΟΣ"), FoldCase("οδος"));
    EXPECT_FALSE(SameText("école", "ecole"));
    EXPECT_FALSE(SameText("index", "index.htm"));
    EXPECT_TRUE(StartsWithText("Über.htm", "üB"));
    EXPECT_FALSE(StartsWithText("Ü", "üb"));

    // Unicode's full folding, which tells the dotless i from the others.
    EXPECT_TRUE(SameText("Straße.htm", "STRASSE.HTM"));
    const std::pair<const char*, const char*> folded[] = {{"Документация ΣΊΣΥΦΟΣ", "документация σίσυφοσ"},
                                                          {"ẞ ß ſ ꭰ ﬁ", "ss ss s Ꭰ fi"},
                                                          {"Iı", "iı"},
                                                          {"caf\xC9", "café"}};
    for (const auto& [text, key] : folded)
        EXPECT_EQ(FoldCase(text), key) << text;
}

TEST(Text, SplitsLinesAndParsesIntegers)
{
    EXPECT_THAT(SplitLines("a\r\nb\nc\rd\n\re\n"), testing::ElementsAre("a", "b", "c", "d", "", "e"));
    EXPECT_EQ(ParseInteger(" -12 "), -12);
    EXPECT_EQ(ParseInteger("+7"), 7);
    for (const char* bad : {"", "1x", "+-1", "1 2", "2147483648"})
        EXPECT_EQ(ParseInteger(bad), std::nullopt) << bad;
}

TEST(Text, TrimsACharacterFromBothEnds)
{
    const std::pair<std::string, const char*> cases[] = {
        {"zov://qbk/", "zov://qbk"}, {"//a//b//", "a//b"}, {"///", ""}, {"", ""}, {"a", "a"}};
    for (auto [text, trimmed] : cases) {
        TrimChar(text, '/');
        EXPECT_EQ(text, trimmed);
    }
}

TEST(Path, TakesTheExtensionFromTheLastElementOnly)
{
    EXPECT_EQ(ExtensionOf("a.d/b.tar.gz"), ".gz");
    EXPECT_EQ(ExtensionOf("a.d/b"), "");
    EXPECT_EQ(WithExtension("a.d/b", ".exe"), "a.d/b.exe");
    EXPECT_EQ(WithExtension("b.htm", ""), "b");
}

TEST(Environment, FindsSwitchesAndTheLocale)
{
    EXPECT_TRUE(HasSwitch({"book.qbk", "/V"}, "v"));
    EXPECT_FALSE(HasSwitch({"v", "--v", "-view", ""}, "v"));

    const std::pair<const char*, unsigned> locales[] = {
        {"zh_CN.UTF-8", 0x0804}, {"zh_SG", 0x1004}, {"C.UTF-8", 0x0409}};
    for (const auto& [name, id] : locales) {
        setenv("LC_ALL", name, 1);
        EXPECT_EQ(UserLocaleId(), id);
    }
}

} // namespace
} // namespace qb
