#include "maker/options/AboutPage.h"

#include "maker/options/AboutPrevForm.h"
#include "maker/options/AboutText.h"

#include <QPlainTextEdit>

namespace qb::maker {

AboutPage::AboutPage(QWidget* notebook)
    : OptionPage(notebook, "pnlAbout"), mmoAInfo(Add<QPlainTextEdit>(this, "mmoAInfo"))
{
    mmoAInfo->setPlainText(ToQString(DesignedAboutMemo()));
    // A line on the screen is a line of the box.
    mmoAInfo->setLineWrapMode(QPlainTextEdit::NoWrap);
    mmoAInfo->setTabChangesFocus(true);
    mmoAInfo->setFixedSize(360, 112);

    AddTitle("lblAbout", "About Box");
    AddText("lbAboutInfo",
            "With this option, you can change the text of the about box of the output executable "
            "file to your ower infomation.");
    AddRow({mmoAInfo});
    AddRow({AddButton(this, "btnaPrev", "Preview", [this] { btnaPrevClick(); })});
    AddGap();
    AddText("lblInfo", "Important infomation for you:");
    AddText("lblAboutInfo",
            "The about box has five lines. The first is its caption. The last is a link to a web "
            "site (http://www.example.com/) or an e-mail address (name@example.com). The three "
            "lines between them are for information about your company.");
    column_->addStretch(1);
}

std::string AboutPage::GetAboutText() const
{
    return ComposeAboutText(FromQString(mmoAInfo->toPlainText()));
}

void AboutPage::btnaPrevClick()
{
    TfrmAPrev preview(window());
    preview.SetAboutText(GetAboutText());
    preview.ShowModal();
}

} // namespace qb::maker
