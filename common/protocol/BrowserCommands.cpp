#include "common/protocol/BrowserCommands.h"

namespace qb {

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

} // namespace qb
