#include "common/app/OpenDirDialog.h"

#include "platform/system/Folder.h"
#include "tests/app/MakerFixture.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

namespace qb::maker {
namespace {

using namespace test;

class FolderPicker : public MakerFixture {
protected:
    FolderPicker()
    {
        CreateFolders(site + "/pages");
        WriteText(site + "/index.htm", "home");
    }

    /// The folder that the dialog shows first; the dialog is then cancelled.
    std::string StartsAt(const std::string& start)
    {
        picker.SetPath(start);
        std::string shown;
        user.Then([&](QWidget& dialog) {
            shown = FromQString(dynamic_cast<QFileDialog&>(dialog).directory().absolutePath());
            dialog.close();
        });
        EXPECT_FALSE(picker.Execute());
        return shown;
    }

    const std::string site = folder / "site";
    TOpenDirDialog picker;
};

TEST_F(FolderPicker, StartsAtTheGivenFolderAndConfirmsOnlyAnExistingOne)
{
    EXPECT_EQ(picker.Path(), "");
    picker.Title = "Please select a HTML folder!";
    const std::string ownChoice = FromQString(QFileDialog().directory().absolutePath());
    const struct {
        std::string Start;
        std::string Shown;
    } starts[] = {{folder / "missing", ownChoice}, {site, site}, {site + "/", site}, {"", "/"}};
    for (const auto& [start, shown] : starts)
        EXPECT_EQ(StartsAt(start), shown) << start;
    EXPECT_EQ(picker.Path(), "");

    picker.SetPath(site);
    user.Then([&](QWidget& dialog) {
        const auto& prompt = Find<QLabel>(dialog, "lblPrompt");
        EXPECT_EQ(FromQString(prompt.text()), picker.Title);
        EXPECT_LE(prompt.mapTo(&dialog, QPoint(0, prompt.height())).y(),
                  Find<QWidget>(dialog, "sidebar").mapTo(&dialog, QPoint()).y());
        EXPECT_THAT(ClippedControls(dialog), testing::IsEmpty());

        // Typed, as the list follows the name only while it has the keyboard.
        auto& name = Find<QLineEdit>(dialog, "fileNameEdit");
        name.setFocus();
        ASSERT_TRUE(WaitUntil([&] { return name.hasFocus(); }));
        QPushButton* ok = Find<QDialogButtonBox>(dialog, "buttonBox").button(QDialogButtonBox::Open);
        for (const char* refused : {"missing", "index.htm"}) {
            name.setText("pages");
            EXPECT_TRUE(WaitUntil([&] { return ok->isEnabled(); }));
            name.setText(refused);
            EXPECT_TRUE(WaitUntil([&] { return !ok->isEnabled(); })) << refused;
        }

        // Real clicks on the side bar, whose first place is the computer, which names no folder. With no
        // name typed, nothing in its list of drives is chosen.
        auto& places = Find<QListView>(dialog, "sidebar");
        name.clear();
        Activate(dialog);
        for (const int place : {0, 1, 0}) {
            const QPoint item = places.visualRect(places.model()->index(place, 0)).center();
            const QPoint at = places.viewport()->mapToGlobal(item);
            ClickAt(at.x(), at.y());
            EXPECT_TRUE(WaitUntil([&] { return ok->isEnabled() == (place != 0); })) << place;
        }
        ok->click();
        EXPECT_TRUE(dialog.isVisible());

        dynamic_cast<QFileDialog&>(dialog).setDirectory(ToQString(site));
        name.setText("pages");
        ASSERT_TRUE(WaitUntil([&] { return ok->isEnabled(); }));
        ok->click();
    });
    ASSERT_TRUE(picker.Execute());
    EXPECT_EQ(picker.Path(), site + "/pages");
    EXPECT_THAT(user.Messages, testing::IsEmpty());

    // A cancelled dialog leaves the folder confirmed last.
    EXPECT_EQ(StartsAt(picker.Path()), site + "/pages");
    EXPECT_EQ(picker.Path(), site + "/pages");
}

} // namespace
} // namespace qb::maker
