#include "common/app/Decoder.h"

#include "common/app/Messages.h"
#include "common/app/NextForm.h"
#include "common/app/PassForm.h"
#include "tests/app/MakerFixture.h"
#include "tests/support/Books.h"
#include "tests/support/Desktop.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

namespace qb::maker {
namespace {

using namespace test;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

ModalUser::Step Enter(const char* password, bool remember = false)
{
    return [=](QWidget& prompt) {
        Find<QLineEdit>(prompt, "edtPass").setText(password);
        Find<QCheckBox>(prompt, "chkPass").setChecked(remember);
        Find<QPushButton>(prompt, "btnOk").click();
    };
}

class DecoderTest : public MakerFixture {
protected:
    bool Open(const std::vector<Page>& pages, const FixedOptions& options = {})
    {
        WritePackage(book, pages, options);
        return decoder.Open();
    }

    void SetUp() override { decoder.FileName = book; }

    std::vector<int> Search(const char* text, bool matchCase = false)
    {
        std::vector<int> hits;
        decoder.Search(text, matchCase, [&](TDecoder&, auto, auto, int index) { hits.push_back(index); });
        return hits;
    }

    const std::string book = folder / "book.qbk";
    const std::string out = folder / "out/new";
    TfrmPass prompt{nullptr};
    TDecoder decoder;
};

TEST_F(DecoderTest, EachFailureHasItsStatusAndMessage)
{
    EXPECT_FALSE(decoder.Open());
    EXPECT_EQ(decoder.Status(), dsOk);
    EXPECT_THAT(user.Messages, IsEmpty());

    const std::string good(AsText(MakePackage({{"index.htm", Html("Home")}})));
    const struct {
        std::size_t DamagedByte;
        TDecoderStatus Status;
        std::string Message;
    } cases[] = {
        {good.size() - TLZHeader::Size, dsBadFile, '"' + book + "\" is not an valid qbk file!"},
        {good.size() - TLZHeader::Size - 1, dsCorrupt, '"' + book + "\" are corrupt!"},
        {0, dsPageCorrupt, "This page are corrupt!"},
    };
    for (const auto& [damagedByte, status, message] : cases) {
        std::string damaged = good;
        damaged[damagedByte] ^= 1;
        WriteText(book, damaged);
        user.Messages.clear();
        int errors = 0;
        decoder.OnError = [&](TDecoder&) { ++errors; };

        EXPECT_FALSE(decoder.Open() && decoder.GetPage(0));
        EXPECT_FALSE(decoder.Opened());
        EXPECT_EQ(decoder.Status(), status);
        EXPECT_THAT(user.Messages, ElementsAre(message));
        EXPECT_EQ(errors, 1);
    }
}

TEST_F(DecoderTest, ThePromptEndsOnlyWithTheRightPasswordOrEscape)
{
    user.Then([&](QWidget&) {
        Activate(prompt);
        EXPECT_EQ(prompt.windowTitle(), "Password Requirement!");
        EXPECT_TRUE(Find<QLabel>(prompt, "lblTitle").text().startsWith("This file was protected"));
        EXPECT_THAT(ClippedControls(prompt), IsEmpty());
        Enter("wrong")(prompt);
        EXPECT_TRUE(prompt.isVisible());
        Activate(prompt);
        PressKeys({"Escape"});
    });
    EXPECT_FALSE(Open({{"index.htm", "Home"}}, FixedOptions().Protect("secret")));
    EXPECT_EQ(decoder.Status(), dsBadPassword);
    EXPECT_THAT(user.Messages, ElementsAre("Invalid password!", "This file require password."));

    user.Then([&](QWidget&) {
        Activate(prompt);
        TypeText(" secret ");
        PressKeys({"Return"});
    });
    ASSERT_TRUE(decoder.Open());
    EXPECT_EQ(decoder.GetPage(0), ToBytes("Home"));
}

TEST_F(DecoderTest, ExtractsWhatItMayAndCountsThat)
{
    ASSERT_TRUE(Open({{"index.htm", "Home"},
                      {"../escaped.htm", "Outside"},
                      {"refused.htm", "Refused", "", "one"},
                      {"deep/a.htm", "A", "", "two"},
                      {"deep\\b.htm", "B", "", "two"},
                      {"empty", ""}}));
    user.ThenCancel().Then([](QWidget& dialog) {
        EXPECT_TRUE(Find<QLabel>(dialog, "lblTitle").text().startsWith("This page was protected"));
        EXPECT_FALSE(frmNext->isVisible()) << "It would cover the prompt";
        EXPECT_EQ(frmNext->windowTitle(), "Extract index.htm");
        const auto& bar = Find<QProgressBar>(*frmNext, "pbProg");
        EXPECT_EQ(bar.maximum(), 6);
        EXPECT_TRUE(WaitUntil([&] { return bar.value() == 1; }));
        Enter("two", true)(dialog);
    });

    EXPECT_EQ(decoder.ExtractAll(out), 4);
    EXPECT_EQ(
        ReadTree(folder / "out/"),
        (FileTree{
            {"new/index.htm", "Home"}, {"new/deep/a.htm", "A"}, {"new/deep/b.htm", "B"}, {"new/empty", ""}}));
    EXPECT_FALSE(frmNext);
    EXPECT_THAT(user.Messages, IsEmpty());
}

TEST_F(DecoderTest, AFileThatCannotBeWrittenEndsTheExtraction)
{
    ASSERT_TRUE(Open({{"a", "A"}, {"a/b", "B"}, {"c", "C"}}));
    EXPECT_EQ(decoder.ExtractAll(out), 1);
    EXPECT_THAT(user.Messages, ElementsAre(HasSubstr(out)));
    EXPECT_EQ(ReadTree(out + '/'), (FileTree{{"a", "A"}}));
}

TEST_F(DecoderTest, SearchesTheTextOfHtmlPagesOnly)
{
    ASSERT_TRUE(Open({{"a.htm", Html("A", "A <b>Qu</b>ill")},
                      {"b.htm", Html("Quill", "<img alt=Quill>")},
                      {"c.txt", "Quill"},
                      {"d.htm", Html("D", "quill"), "Last", "key"}}));
    user.Then(Enter("key", true));
    decoder.Search("quill", true, [](TDecoder&, std::string_view name, std::string_view title, int) {
        EXPECT_EQ(std::string(name).append(title), "d.htmLast");
        EXPECT_TRUE(frmNext->isVisible()) << "It comes back after a prompt";
    });
    EXPECT_THAT(Search("QUILL"), ElementsAre(0, 3));
    EXPECT_THAT(Search("Quill", true), ElementsAre(0));
}

TEST_F(DecoderTest, EnterPressesTheFocusedButtonRatherThanTheDefault)
{
    ASSERT_TRUE(Open({{"a.htm", "A", "", "key"}}));
    user.Then([&](QWidget&) {
        Activate(prompt);
        TypeText("key");
        PressKeys({"shift+Tab", "Return"}); // from the edit back to Cancel
    });
    EXPECT_FALSE(decoder.GetPage(0));
}

TEST_F(DecoderTest, APageRequestedUnderThePromptDoesNotDisturbIt)
{
    ASSERT_TRUE(Open({{"a.htm", "A", "", "one"}, {"b.htm", "B", "", "two"}}));
    user.Then([&](QWidget&) {
        EXPECT_FALSE(decoder.GetPage(1));
        Enter("one")(prompt);
    });
    EXPECT_EQ(decoder.GetPage(0), ToBytes("A"));
}

TEST_F(DecoderTest, ClosingTheReaderEndsItsWork)
{
    ASSERT_TRUE(Open({{"a.htm", "word"}, {"b.htm", "word", "", "key"}, {"c.htm", "word"}}));
    user.Then([&](QWidget&) {
        decoder.Close();
        Enter("key")(prompt);
    });
    EXPECT_THAT(Search("word"), ElementsAre(0));

    ASSERT_TRUE(decoder.Open());
    QMetaObject::invokeMethod(
        &prompt, [&] { decoder.Close(); }, Qt::QueuedConnection);
    EXPECT_EQ(decoder.ExtractAll(out), 0);
    EXPECT_THAT(user.Messages, IsEmpty());
}

TEST_F(DecoderTest, EndingTheApplicationUnderAPromptAsksNothingMore)
{
    ASSERT_TRUE(Open({{"a.htm", "A"}, {"b.htm", "B", "", "one"}, {"c.htm", "C", "", "two"}, {"d.htm", "D"}}));
    user.Then([](QWidget&) { Terminate(); });
    EXPECT_EQ(decoder.ExtractAll(out), 1);
    EXPECT_FALSE(prompt.isVisible());
    EXPECT_THAT(user.Messages, IsEmpty());
}

} // namespace
} // namespace qb::maker
