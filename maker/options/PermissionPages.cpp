#include "maker/options/PermissionPages.h"

#include "common/app/BorderEdit.h"

namespace qb::maker {
namespace {

constexpr SwitchBox Limits[] = {
    {"chkSelect", "Disable Select", BookFlag::DisableSelect},
    {"chkCopy", "Disable Copy", BookFlag::DisableCopy},
    {"chkSearch", "Disable Search", BookFlag::DisableSearch},
    {"chkPrint", "Disable Print", BookFlag::DisablePrint},
    {"chkPreview", "Disable Print Preview", BookFlag::DisablePrintPreview},
    {"chkSetup", "Disable Page Setup", BookFlag::DisablePageSetup},
    {"chkPopWnd", "Disable New Window", BookFlag::DisablePopWnd},
    {"chkPopMnu", "Disable IE Popup Menu", BookFlag::DisablePopMenu},
    {"chkFont", "Disable Selection for Font Size", BookFlag::DisableFont},
    {"chkSave", "Disable Save as", BookFlag::DisableSave},
    {"chkBookMark", "Disable Bookmark", BookFlag::DisableBookMark},
    {"chkScroll", "Disable Auto-Scroll for window", BookFlag::AutoScroll},
};

} // namespace

SecurityPage::SecurityPage(QWidget* notebook) : OptionPage(notebook, "pnlSecurity")
{
    AddTitle("lblSecurity", "Security");
    AddText("lblPassText", "You have the option to protect the output file with a startup password.");
    QCheckBox* chkPass = AddSwitch({"chkPass", "Password Limitation", BookFlag::PasswordProtect}, Indent);
    edtPass = Add<QLineEdit>(this, "edtPass");
    edtPass->setMinimumWidth(220);
    MaskAsPassword(*edtPass);
    EnableWhile(edtPass, chkPass);
    AddRow({edtPass}, 2 * Indent);

    AddGap();
    AddText("lblQurey", "You have the option to allow user to query information or decompile output.");
    AddSwitch({"chkDisableQuery", "Disable display information of output", BookFlag::DisableQuery}, Indent);
    AddSwitch({"chkDisableDe", "Disable decompile output", BookFlag::DisableDeCompile}, Indent);
    column_->addStretch(1);
}

void SecurityPage::Load(const OptionSettings& settings)
{
    OptionPage::Load(settings);
    edtPass->setText(ToQString(settings.Book.Password));
}

void SecurityPage::Store(OptionSettings& settings) const
{
    OptionPage::Store(settings);
    settings.Book.Password = FromQString(edtPass->text());
}

LimitationPage::LimitationPage(QWidget* notebook) : OptionPage(notebook, "pnlLimitation")
{
    // Fourteen boxes have to share the page.
    const int usualSpacing = column_->spacing();
    column_->setSpacing(2);

    AddTitle("lblLimitation", "Limitation");
    column_->addSpacing(usualSpacing);
    AddText("lblLimit",
            "With the following options, You are able to specify which funtions of the output file "
            "could be accessible to the user.");
    column_->addSpacing(usualSpacing);
    for (const SwitchBox& limit : Limits)
        AddSwitch(limit, Indent);
    QCheckBox* chkContent =
        AddSwitch({"chkContent", "Disable Content List", BookFlag::DisableContent}, Indent);
    QCheckBox* chkShowContent =
        AddSwitch({"chkShowContent", "Show Content List", BookFlag::ShowContent}, 2 * Indent);
    EnableWhile(chkShowContent, chkContent, false);
    column_->addStretch(1);
}

} // namespace qb::maker
