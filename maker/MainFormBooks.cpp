#include "common/app/FileDialog.h"
#include "common/app/Messages.h"
#include "common/app/Zov.h"
#include "common/text/Format.h"
#include "maker/MainForm.h"
#include "maker/MakeForm.h"
#include "maker/options/OptionForm.h"
#include "platform/system/Path.h"
#include "platform/system/ScopeExit.h"
#include "platform/system/Shell.h"
#include "platform/system/Text.h"
#include "reader/QueryInterface.h"

namespace qb::maker {
namespace {

constexpr const char* ExeExtension = ".exe";
constexpr const char* PackageExtension = ".qbk";

TFileDialog SaveDialog(const std::string& folder, const std::string& filter, std::string_view namedAfter)
{
    return {.Purpose = TFileDialog::Kind::Save,
            .InitialDir = folder,
            .Filter = filter,
            .FileName = WithExtension(FileNameOf(namedAfter), "")};
}

} // namespace

void TfrmMain::LoadViewerStub()
{
    TResourceQuery query{.ResName = ViewerResource, .ResType = ResourceType::RcData};
    QueryInterface(qiLoadResource, query);
    if (query.Size > 0) {
        stub_.emplace(ByteSpan(query.Data, query.Size));
        QueryInterface(qiFreeResource, query);
    }
}

std::string TfrmMain::ExeFilter() const
{
    return TextOf("lblExecutable") + "(*.exe)|*.exe";
}

std::string TfrmMain::PackageFilter() const
{
    return TextOf("lblQbkFile") + "(*.qbk)|*.qbk";
}

void TfrmMain::btnCreateClick()
{
    if (activity_ != Activity::Idle)
        return;
    activity_ = Activity::Compiling;
    EnableUI(false);
    bool saved = false;
    const ScopeExit finish([&] {
        frmMake->FreeEncoder();
        activity_ = Activity::Idle;
        EnableUI(true);
        EnableRun(saved);
    });

    frmMake->StubSize = stub_ ? stub_->Size() : 0;
    frmMake->Files = Project().Entries();
    frmMake->SetFileCount(Project().ItemCount());
    frmMake->RunCompile(*frmOption);
    saved = !frmMake->Stopped && SaveCompiledBook();
}

bool TfrmMain::SaveCompiledBook()
{
    const bool exeFirst = frmOption->GetOutputExe();
    const std::string filter =
        exeFirst ? ExeFilter() + '|' + PackageFilter() : PackageFilter() + '|' + ExeFilter();
    const auto extensions =
        exeFirst ? std::array{ExeExtension, PackageExtension} : std::array{PackageExtension, ExeExtension};
    const auto target = AskOutputName(SaveDialog(htmlPath_, filter, Project().HomePage()), extensions);
    if (!target)
        return false;
    if (target->ends_with(ExeExtension))
        return MakeExecutable(frmMake->TempFile, *target);

    SavePackage(frmMake->TempFile, *target);
    outputFile_ = *target;
    return true;
}

/// The name gets the extension that belongs to the filter chosen. Nothing when the author gives up.
std::optional<std::string> TfrmMain::AskOutputName(const TFileDialog& proposal,
                                                   std::span<const char* const> extensions)
{
    for (TFileDialog dialog = proposal; dialog.Execute(this); dialog = proposal) {
        std::string name =
            WithExtension(dialog.FileName, dialog.FilterIndex > 1 ? extensions.back() : extensions.front());
        if (!FileExists(name) ||
            AskBox(AppTitle, Format(TextOf("lblOverWrite"), name), BoxButtons::YesNo) == BoxAnswer::Yes)
            return name;
    }
    return std::nullopt;
}

/// Without a viewer it says so, and returns false.
bool TfrmMain::MakeExecutable(const std::string& packageFile, const std::string& target)
{
    if (!stub_) {
        ShowMessageBox(AppTitle, TextOf("lblCantCvt"), BoxIcon::Error);
        return false;
    }
    SaveExecutable(stub_->WithIcon(frmOption->GetIconStream()), packageFile, target);
    outputFile_ = target;
    return true;
}

void TfrmMain::mmExecClick()
{
    TFileDialog dlgOpen{.InitialDir = cvtpath_, .Filter = TextOf("lblQbkFile") + "|*.qbk"};
    if (!dlgOpen.Execute(this))
        return;
    cvtpath_ = FolderOf(dlgOpen.FileName);
    if (const auto target = AskExeName(dlgOpen.FileName))
        MakeExecutable(dlgOpen.FileName, *target);
}

std::optional<std::string> TfrmMain::AskExeName(const std::string& packageFile)
{
    return AskOutputName(SaveDialog(FolderOf(packageFile), ExeFilter(), packageFile),
                         std::array{ExeExtension});
}

void TfrmMain::btnRunClick()
{
    if (!FileExists(outputFile_))
        return;
    if (SameText(ExtensionOf(outputFile_), PackageExtension))
        StartProgram(ProgramFile, {"-v", outputFile_});
    else
        StartProgram(outputFile_);
}

} // namespace qb::maker
