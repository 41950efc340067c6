#include "common/protocol/BrowserCommands.h"

#include <algorithm>

namespace qb {
namespace {

constexpr struct {
    BookFlag Ban;
    OwnCommand Command;
} Bans[] = {
    {BookFlag::DisableCopy, OwnCommand::Copy},        {BookFlag::DisableCopy, OwnCommand::Cut},
    {BookFlag::DisableSelect, OwnCommand::SelectAll}, {BookFlag::DisableSearch, OwnCommand::Find},
    {BookFlag::DisablePrint, OwnCommand::Print},      {BookFlag::DisableFont, OwnCommand::ZoomIn},
    {BookFlag::DisableFont, OwnCommand::ZoomOut},     {BookFlag::DisableFont, OwnCommand::ZoomReset},
    {BookFlag::DisableSave, OwnCommand::Save},
};

} // namespace

void BrowserCommands::PageSetup()
{
    CommandTarget().ExecWB(OleCommand::PageSetup);
}

void BrowserCommands::Print()
{
    CommandTarget().ExecWB(OleCommand::Print);
}

void BrowserCommands::PrintPreview()
{
    CommandTarget().ExecWB(OleCommand::PrintPreview);
}

void BrowserCommands::ShowProperties()
{
    CommandTarget().ExecWB(OleCommand::Properties);
}

void BrowserCommands::CopySelection()
{
    ExecWhenAvailable(OleCommand::Copy);
}

void BrowserCommands::ShowFindDialog()
{
    ExecOnDocument(DocumentCommand::Find);
}

void BrowserCommands::ShowInternetOptions()
{
    ExecOnDocument(DocumentCommand::InternetOptions);
}

void BrowserCommands::ClearCache()
{
    ClearUrlCache();
}

void BrowserCommands::ClearHistory()
{
    ClearUrlHistory();
}

void BrowserCommands::ExecWhenAvailable(OleCommand command)
{
    if (CommandTarget().QueryStatusWB(command) == CommandStatus::Available)
        CommandTarget().ExecWB(command);
}

void BrowserCommands::ExecOnDocument(DocumentCommand command)
{
    try {
        if (const auto document = CommandTarget().Document())
            document->Exec(command);
    } catch (const std::exception&) {
        // A dialog that does not open is all there is to say about it.
    }
}

bool BookAllows(BookFlags flags, OwnCommand command)
{
    return std::ranges::none_of(
        Bans, [&](const auto& ban) { return ban.Command == command && flags.Has(ban.Ban); });
}

} // namespace qb
