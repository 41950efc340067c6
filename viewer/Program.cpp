#include "viewer/Program.h"

#include "common/protocol/Protocol.h"
#include "platform/windows/SessionEnd.h"
#include "viewer/AboutForm.h"
#include "viewer/Globals.h"
#include "viewer/OptionForm.h"
#include "viewer/ViewForm.h"

namespace qb::viewer {
namespace {

void ShowBook()
{
    const TProtocol protocol;
    TAppilcation application;

    // In this order, because the dialogs take their texts from the book that the main window has read.
    TfrmView& frmView = application.CreateForm<TfrmView>();
    frmAbout = &application.CreateForm<TfrmAbout>();
    frmOption = &application.CreateForm<TfrmOption>();
    frmOption->OnApply = [&frmView] { frmView.ApplyScrollOptions(); };
    application.Run();
}

} // namespace

int RunViewer(const std::string& programFile, const CommandLine& arguments)
{
    ProgramFile = programFile;
    const WindowSystem windows;
    const SessionEnd sessionEnd;
    try {
        ComServer server(OurNSHandlerClass(ViewerPages));
        if (server.Start(arguments))
            ShowBook();
    } catch (const Halt&) {
        // The user has been told why.
    } catch (const std::exception& error) {
        TAppilcation::HandleException(error);
        return 1;
    }
    return ExitCode;
}

} // namespace qb::viewer
