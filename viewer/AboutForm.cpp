#include "viewer/AboutForm.h"

#include "common/text/Links.h"
#include "viewer/DialogLayout.h"
#include "viewer/Globals.h"

namespace qb::viewer {

TfrmAbout::TfrmAbout(TWinControl* parent) : TForm(parent)
{
    SetCaption(AboutTitle);
    Owner = Application->MainForm();

    icon_.SetBounds(10, 10, 32, 32);
    icon_.Icon = Image::FromIconResource(ProgramIconResource);

    title_.Font.Bold = true;
    Place(title_, AboutTitle, {55, 10}, {200, 15});
    body_.Font.Size = 8;
    Place(body_, AboutText, {55, title_.BoundsRect().Bottom + 5}, {200, 50});

    link_.Font.Underline = true;
    link_.Font.Color = clBlue;
    link_.SetCursor(TCursor::Hand);
    link_.OnClick = [this](TWinControl&) { LinkClick(); };
    Place(link_, AboutLink, {55, body_.BoundsRect().Bottom + 15}, {200, 15});

    const int textRight =
        std::max({title_.BoundsRect().Right, body_.BoundsRect().Right, link_.BoundsRect().Right});
    Place(btnOk_, ViewStrings[vsOk], {textRight + 15, 15});
    PlaceDialog(*this, {btnOk_.BoundsRect().Right + 15, link_.BoundsRect().Bottom + 15},
                {WindowStyle::Caption, WindowStyle::SystemMenu});
}

void TfrmAbout::LinkClick() const
{
    OpenUrl(link_.Caption());
}

} // namespace qb::viewer
