#include "platform/system/Text.h"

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
