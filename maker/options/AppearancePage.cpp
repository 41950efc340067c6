#include "maker/options/AppearancePage.h"

#include "maker/options/SpinEdit.h"

#include <QButtonGroup>
#include <QRadioButton>

namespace qb::maker {
namespace {

constexpr int MaxWindowSide = 2048;

constexpr SwitchBox Bars[] = {
    {"chkMenu", "Show Menubar", BookFlag::ShowMenu},
    {"chkTool", "Show Toobar", BookFlag::ShowToolBar},
    {"chkStatus", "Show Statusbar", BookFlag::ShowStatus},
};

} // namespace

AppearancePage::AppearancePage(QWidget* notebook)
    : OptionPage(notebook, "pnlAppearance"), modes_(new QButtonGroup(this))
{
    AddTitle("lblWndApp", "Window appearance");
    AddText("lblAppText",
            "With the following options, you can specify the window appearance of output file. ");
    AddMode("rbStdWnd", "Standart Window", TWindowInfo::Standard);
    AddMode("rbMaxWnd", "Maximized window", TWindowInfo::Maximized);
    QAbstractButton* rbSpWnd = AddMode("rbSpWnd", "Special window", TWindowInfo::GivenSize);

    seWidth = CreateSizeEdit("seWidth");
    seHeight = CreateSizeEdit("seHeight");
    chkFix = Add<QCheckBox>(this, "chkFix", "Fixed Window Border");
    AddRow({AddLabel(this, "lblWidth", "Width:"), seWidth, AddLabel(this, "lblHeight", "Height:"), seHeight},
           2 * Indent);
    AddRow({chkFix}, 2 * Indent);
    for (QWidget* control : std::initializer_list<QWidget*>{seWidth, seHeight, chkFix})
        EnableWhile(control, rbSpWnd);

    AddGap();
    for (const SwitchBox& bar : Bars)
        AddSwitch(bar, Indent);
    column_->addStretch(1);
}

QAbstractButton* AppearancePage::AddMode(const char* name, const char* caption, TWindowInfo::Style style)
{
    auto* button = Add<QRadioButton>(this, name, caption);
    modes_->addButton(button, style);
    AddRow({button}, Indent);
    return button;
}

TSpinEdit* AppearancePage::CreateSizeEdit(const char* name)
{
    auto* edit = Add<TSpinEdit>(this, name);
    edit->MaxValue = MaxWindowSide;
    return edit;
}

void AppearancePage::Load(const OptionSettings& settings)
{
    OptionPage::Load(settings);
    modes_->button(settings.Book.WndStyle)->setChecked(true);
    seWidth->SetValue(settings.Book.WndWidth);
    seHeight->SetValue(settings.Book.WndHeight);
    chkFix->setChecked(settings.Book.FixWindow);
}

void AppearancePage::Store(OptionSettings& settings) const
{
    OptionPage::Store(settings);
    settings.Book.WndStyle = modes_->checkedId();
    settings.Book.WndWidth = seWidth->Value();
    settings.Book.WndHeight = seHeight->Value();
    settings.Book.FixWindow = chkFix->isChecked();
}

} // namespace qb::maker
