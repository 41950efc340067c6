#include "viewer/ExtractForm.h"

#include "common/text/Format.h"
#include "viewer/DialogLayout.h"
#include "viewer/Globals.h"

namespace qb::viewer {

TfrmExtract::TfrmExtract(TWinControl* parent) : TForm(parent)
{
    Owner = Application->MainForm();
    PlaceDialog(*this, {300, 80}, {WindowStyle::Caption, WindowStyle::TopMost});
    progress_.SetBounds(15, (GetHeight() - progress_.GetHeight()) / 2, 265, progress_.GetHeight());
}

void TfrmExtract::SetFileName(std::string_view name)
{
    SetCaption(Format(ViewStrings[vsExtracting], name));
}

void TfrmExtract::WndProc(TMessage& msg)
{
    // A window manager has ways to close a window that has no close box.
    if (msg.Msg != MessageId::Close)
        TForm::WndProc(msg);
}

} // namespace qb::viewer
