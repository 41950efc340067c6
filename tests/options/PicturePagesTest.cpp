#include "maker/options/BrandFile.h"
#include "maker/options/GIFImg.h"
#include "tests/gif/GifFile.h"
#include "tests/options/IconFiles.h"
#include "tests/options/OptionWindow.h"

#include <QFileDialog>

namespace qb::test {
namespace {

using namespace maker;
using namespace testing;

class PicturePages : public OptionWindow {
protected:
    std::string Open(const char* button, const char* name, std::string_view content)
    {
        std::string path = WriteText(folder_ / "pictures/" + name, content);
        user_.ThenChoose(path);
        Get(button).click();
        return path;
    }

    std::string IconInUse() const { return std::string(AsText(form_->GetIconStream())); }
};

/// Two frames of 2 x 1 pixels, whose blue values are '0' and '1'.
std::string Animation()
{
    gif::GifFile file(2, 1);
    file.Image({0, 0, 2, 1}, gif::Spelled("00")).Image({0, 0, 2, 1}, gif::Spelled("11"));
    return std::string(AsText(file.Trailer()));
}

TEST_F(PicturePages, AnIconIsUsedOnceItIsSelectedAndOfferedAgainAfterARestart)
{
    const std::string builtIn(AsText(LoadDefaultIcon()));
    const std::string own = IconFileOf({SuitableImage()});
    Open("btnIcon", "own.ico", IconFileOf({OtherImage(16, 1384), SuitableImage()}));

    for (const char* run : {"first run", "second run"}) {
        SCOPED_TRACE(run);
        auto& list = Get<QListWidget>("lstIcon");
        ASSERT_EQ(list.count(), 2);
        EXPECT_EQ(list.item(1)->text(), "#2");
        EXPECT_EQ(IconInUse(), builtIn);
        list.setCurrentRow(1);
        list.clearSelection();
        EXPECT_TRUE(list.item(1)->isSelected());
        EXPECT_EQ(IconInUse(), own);
        EXPECT_EQ(Get<QLabel>("imgIcon").pixmap().size(), QSize(32, 32));
        Start();
    }
    EXPECT_EQ(IniReadString("IconPath", "", "Path"), folder_ / "pictures/");
    EXPECT_THAT(user_.Messages, IsEmpty());
}

TEST_F(PicturePages, ARefusedIconIsNamedAndNotListed)
{
    const std::string small = Open("btnIcon", "small.ico", IconFileOf({OtherImage(16, 1384)}));
    Open("btnIcon", "garbage.ico", IconFileOf({OtherImage(32, 2216)}));
    const std::string cursor = Open("btnIcon", "cursor.ico", IconFileOf({SuitableImage()}, 2));

    EXPECT_THAT(user_.Messages,
                ElementsAre('"' + small + "\" \ndoesn't contain an icon of 32x32 Pixels!",
                            "Icon image is not valid", '"' + cursor + "\"\n is an Invalid icon file!"));
    EXPECT_EQ(Get<QListWidget>("lstIcon").count(), 1);
    EXPECT_EQ(FromQString(Get<QLineEdit>("edtIcon").text()), cursor);
}

TEST_F(PicturePages, OnlyASoundGifBecomesABrand)
{
    Open("btnBrand", "empty.gif", "");
    Open("btnBrand", "text.gif", "no picture");
    EXPECT_THAT(user_.Messages, IsEmpty());
    Open("btnBrand", "damaged.gif", AsText(gif::GifFile(2, 1).Image({0, 0, 2, 1, 0, {}, 13}, {}).Trailer()));
    EXPECT_THAT(user_.Messages, ElementsAre("Invalid LZW Code Size: 13"));
    EXPECT_EQ(Get<QListWidget>("lstBrand").count(), 5);

    const std::string own = Animation().replace(0, 3, "gif");
    Open("btnBrand", "own.gif", own);
    Start();
    EXPECT_EQ(Extra().Gif, LoadResourceBrand(4001));
    Get<QListWidget>("lstBrand").setCurrentRow(5);
    EXPECT_EQ(AsText(Extra().Gif), own);
}

TEST_F(PicturePages, AClickInTheEditOpensTheDialogInTheFolderLastUsed)
{
    WriteTree(folder_.Path(), {{"named/a.gif", ""}, {"remembered/b.gif", ""}});
    for (const auto& [name, start] : {std::pair{"named/a.gif", "named"}, {"gone/a.gif", "remembered"}}) {
        Start("[Path]\nBrandName=" + folder_ / name + "\nBrandPath=" + folder_ / "remembered/");
        std::string shown;
        user_.Then([&](QWidget& dialog) {
            shown = FromQString(dynamic_cast<QFileDialog&>(dialog).directory().path());
            dialog.close();
        });
        ShowPage(6);
        Click(Get<QLineEdit>("edtBrand"));
        ASSERT_TRUE(WaitUntil([&] { return !shown.empty(); }));
        EXPECT_EQ(shown, folder_ / start);
    }
}

TEST_F(PicturePages, TheBrandPreviewPlaysWheneverItsPageIsShown)
{
    Open("btnBrand", "own.gif", Animation());
    Get<QListWidget>("lstBrand").setCurrentRow(5);
    auto& preview = Get<TGIFImg>("GIFImg");
    const auto timerStopped = [&] { return !preview.findChild<QTimer*>()->isActive(); };
    const auto shows = [&](char blue) {
        return WaitUntil([&] { return preview.grab().toImage().pixelColor(0, 0).blue() == blue; });
    };

    ASSERT_TRUE(WaitUntil(timerStopped));
    ShowPage(6);
    EXPECT_TRUE(shows('1'));
    EXPECT_TRUE(shows('0'));
    EXPECT_TRUE(WaitUntil([&] { return preview.size() == QSize(2, 1); }));
}

TEST_F(PicturePages, AnEmptyGifControlHidesItself)
{
    TGIFImg empty;
    empty.show();
    EXPECT_TRUE(WaitUntil([&] { return empty.isHidden(); }));
}

} // namespace
} // namespace qb::test
