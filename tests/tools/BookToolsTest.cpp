// The two tools that open a book: Display Information and DeCompile.
#include "common/app/Language.h"
#include "common/app/PassForm.h"
#include "maker/tools/DeCompForm.h"
#include "maker/tools/QueryForm.h"
#include "platform/system/Folder.h"
#include "tests/app/MakerFixture.h"
#include "tests/support/Books.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include <filesystem>

namespace qb::maker {
namespace {

using namespace test;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

const std::vector<Page> Pages{{"index.htm", "Home"}, {"<b>/a.txt", "Locked", "", "key"}};

FixedOptions Permissive()
{
    FixedOptions options;
    options.Options.Switches = {};
    options.Options.CompressLevel = 0;
    return options;
}

class InformationTest : public MakerFixture {
protected:
    using Change = std::function<void(TLZHeader&)>;

    Texts Load(
        const std::string& name, const Change& change = [](TLZHeader&) {})
    {
        const std::string book(AsText(MakePackage(Pages, Permissive())));
        const std::size_t trailer = book.size() - TLZHeader::Size;
        header = TLZHeader::Decode(AsBytes(book).subspan(trailer)).value_or(TLZHeader());
        change(header);
        form.SetInfoFile(WriteText(folder / name, book.substr(0, trailer).append(AsText(header.Encode()))));
        form.LoadInformation();
        return RowsOf(form, "lsvInfo");
    }

    TLZHeader header;
    TfrmQuery form{nullptr};
};

TEST_F(InformationTest, ShowsEveryRowOfABook)
{
    QLocale::setDefault(QLocale::German);
    const Texts rows = Load("book.EXE", [](TLZHeader& trailer) {
        trailer.SfxSize = 3'000'000'000;
        trailer.CreateTime = 36526.75 + 5.0 / 86400;
        trailer.OriginalSize = trailer.PackageSize * 8;
    });
    QLocale::setDefault(QLocale::system());

    EXPECT_EQ(form.windowTitle(), "book.EXE");
    ASSERT_EQ(rows.size(), 23U);
    EXPECT_THAT(std::span(rows).first(9),
                ElementsAre("Name|" + folder / "book.EXE", "Version|V15", "Created Time|01.01.00 18:00:05",
                            "File Count|2", "Original Size|" + std::to_string(header.OriginalSize),
                            "Compressed Size|" + std::to_string(FileSizeOf(folder / "book.EXE")),
                            "Ratio|12,50%", "SFX Size|3000000000", "Password|No"));
    EXPECT_THAT(RowsOf(form, "lsvFile"), ElementsAre("index.htm|4|4|No", "<b>/a.txt|6|6|Yes"));

    user.Then([this](QWidget& dialog) {
        Activate(dialog);
        EXPECT_THAT(ClippedControls(dialog), IsEmpty());
        const auto& lsvInfo = Find<QTreeWidget>(dialog, "lsvInfo");
        EXPECT_EQ(lsvInfo.horizontalScrollBar()->maximum(), 0);
        // The path is wider than the designed column.
        EXPECT_GT(lsvInfo.columnWidth(1),
                  lsvInfo.fontMetrics().horizontalAdvance(ToQString(folder / "book.EXE")));
        Click(Find<QPushButton>(dialog, "btnOk"));
    });
    EXPECT_EQ(form.ShowModal(), mrOk);
}

TEST_F(InformationTest, EachBanShowsInItsOwnRow)
{
    const std::pair<unsigned, std::string> bans[] = {
        {0, "Copy"},     {2, "Search"},     {3, "Print"},         {4, "Print Preview"}, {5, "Page Setup"},
        {6, "Select"},   {7, "New Window"}, {8, "IE Popup Menu"}, {9, "Font Size"},     {10, "Content List"},
        {11, "Save as"}, {12, "Bookmark"},  {26, "DeCompile"}};
    for (const auto& [bit, name] : bans) {
        Texts rows = Load("book.qbk", [bit = bit](TLZHeader& trailer) { trailer.Flags.Word = 1U << bit; });
        std::erase_if(rows, [](const std::string& row) { return !row.ends_with("|No"); });
        EXPECT_THAT(rows, ElementsAre("Password|No", "Allow " + name + "|No"));
    }
}

TEST_F(InformationTest, SurvivesOddTrailersAndFollowsTheLanguage)
{
    ApplyLanguage(WriteText(folder / "German.lng", "[frmQuery]\nlbl9.Caption=Vorspann\n"));
    const Texts rows = Load("book.qbk", [](TLZHeader& trailer) {
        trailer.SfxSize = 5;
        trailer.OriginalSize = 0;
        trailer.CreateTime = 1e300;
    });
    EXPECT_THAT(rows, IsSupersetOf({"Vorspann|0", "Created Time|"}));
    EXPECT_THAT(rows, Contains(testing::MatchesRegex("Ratio\\|0[.,]00%")));
}

TEST_F(InformationTest, ARefusedBookLeavesNothingOfTheLastOne)
{
    Load("open.qbk");
    form.SetInfoFile(WritePackage(folder / "default.qbk", Pages));
    form.SetInfoFile(folder / "missing.qbk");
    form.LoadInformation();

    EXPECT_THAT(user.Messages, ElementsAre("The information of this file can't be displayed!"));
    EXPECT_THAT(RowsOf(form, "lsvInfo"), IsEmpty());
    EXPECT_THAT(RowsOf(form, "lsvFile"), IsEmpty());
}

class DeCompTest : public MakerFixture {
protected:
    void SetUp() override { CreateFolders(out); }

    void Choose(const std::string& book)
    {
        user.ThenChoose(book).ThenChoose(out);
        Find<QPushButton>(*form, "btnFile").click();
        Find<QPushButton>(*form, "btnFolder").click();
    }

    /// The messages of one showing, which Ok ends.
    Texts PressOk(const ModalUser::Step& atPrompt = {})
    {
        user.Then([](QWidget& dialog) { Click(Find<QPushButton>(dialog, "btnOk")); });
        if (atPrompt)
            user.Then(atPrompt);
        EXPECT_EQ(form->ShowModal(), mrOk);
        return std::exchange(user.Messages, {});
    }

    const std::string out = folder / "out";
    TfrmPass prompt{nullptr};
    std::optional<TfrmDeComp> form{std::in_place, nullptr};
};

TEST_F(DeCompTest, GivesBackEveryFile)
{
    const std::string package(AsText(MakePackage(Pages, Permissive())));
    Choose(WriteText(folder / "book.exe", "viewer" + package));
    EXPECT_EQ(FromQString(Find<QLineEdit>(*form, "edtFolder").text()), out + '/');

    const Texts messages = PressOk([&](QWidget&) {
        form->reject();
        EXPECT_TRUE(form->isVisible()) << "It stays until the work is done";
        EXPECT_THAT(ClippedControls(*form), IsEmpty());
        Find<QLineEdit>(prompt, "edtPass").setText("key");
        Find<QPushButton>(prompt, "btnOk").click();
    });
    EXPECT_THAT(messages, ElementsAre("2 files was extracted!"));
    EXPECT_EQ(ReadTree(out + '/'), (FileTree{{"index.htm", "Home"}, {"<b>/a.txt", "Locked"}}));
}

TEST_F(DeCompTest, SaysWhatIsMissingOrForbidden)
{
    EXPECT_THAT(PressOk(), ElementsAre("You must specify the file to decomplie."));
    Choose(WritePackage(folder / "default.qbk", Pages));
    EXPECT_THAT(PressOk(), ElementsAre("This file can''t be decomplied!"));
    EXPECT_THAT(ReadTree(out + '/'), IsEmpty());
    std::filesystem::remove(out);
    EXPECT_THAT(PressOk(), ElementsAre("You must specify the folder to decomplie files into."));
}

TEST_F(DeCompTest, ItsDialogsStartWhereTheyWereLeftInTheLastRun)
{
    Choose(WritePackage(folder / "books/book.qbk", Pages));
    form.emplace(nullptr);

    Texts starts;
    const auto noteAndCancel = [&](QWidget& dialog) {
        starts.push_back(FromQString(dynamic_cast<QFileDialog&>(dialog).directory().path()));
        dialog.close();
    };
    form->show();
    for (const char* name : {"edtFile", "edtFolder"}) {
        const std::size_t before = starts.size();
        user.Then(noteAndCancel);
        Click(Find<QLineEdit>(*form, name));
        ASSERT_TRUE(WaitUntil([&] { return starts.size() > before; }));
        EXPECT_EQ(Find<QLineEdit>(*form, name).text(), "");
    }
    EXPECT_THAT(starts, ElementsAre(folder / "books", out));
}

} // namespace
} // namespace qb::maker
