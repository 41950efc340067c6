#include "maker/tools/Update.h"

#include "common/app/Messages.h"
#include "common/text/Consts.h"
#include "common/text/Links.h"
#include "maker/tools/UpdateForm.h"
#include "platform/system/Path.h"
#include "platform/system/Text.h"

#include <QApplication>

namespace qb::maker {
namespace {

constexpr std::size_t MinInformationSize = 10;
constexpr std::size_t MaxInformationSize = 1024;

std::string FindValue(std::string_view information, std::string_view key)
{
    for (std::string_view line : SplitLines(information))
        if (line.find('=') != std::string_view::npos && SameText(Trim(TakeUntil(line, "=")), key))
            return Trim(line);
    return {};
}

/// The address is kept for good and handed to the desktop, so nothing but a web site will do.
bool IsHomeAddress(std::string_view address)
{
    if (!IsWebAddress(address) || std::ranges::any_of(address, [](unsigned char c) { return c <= ' '; }))
        return false;
    TakeUntil(address, "://");
    return !TakeUntil(address, "/").empty();
}

} // namespace

TUpdate::TUpdate(QWidget* owner) : QObject(owner)
{
    getter_.URL = HomeAddress + "update/update.dat";
    getter_.MaxSize = MaxInformationSize;
    getter_.OnDoneString = [this](THTTPGet&, const std::string& text) { DoneString(text); };
    getter_.OnError = [this](THTTPGet&) { Failed(); };
    getter_.GetString();
}

void TUpdate::DoneString(const std::string& text)
{
    if (text.size() < MinInformationSize)
        return Failed();

    if (const std::string address = FindValue(text, "URL"); IsHomeAddress(address))
        HomeAddress = WithTrailingSlash(address);

    const int offered = ParseInteger(FindValue(text, "Version")).value_or(0);
    if (offered > ProgramVersion) {
        // The user may have opened a dialog meanwhile, and this one must not end up behind it.
        QWidget* modal = QApplication::activeModalWidget();
        TfrmUpdate dialog(modal ? modal : qobject_cast<QWidget*>(parent()));
        dialog.ShowVersions(offered);
        dialog.ShowModal();
    } else {
        ShowMessageBox(AppTitle, Strings[msLatestVersion], BoxIcon::Warning);
    }
    deleteLater();
}

void TUpdate::Failed()
{
    ShowMessageBox(AppTitle, Strings[msUpdateError], BoxIcon::Error);
    deleteLater();
}

} // namespace qb::maker
