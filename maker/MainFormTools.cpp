#include "common/app/AboutForm.h"
#include "common/app/Components.h"
#include "common/app/FileDialog.h"
#include "common/app/Language.h"
#include "common/app/Zov.h"
#include "common/text/Links.h"
#include "maker/MainForm.h"
#include "maker/options/OptionForm.h"
#include "maker/tools/DeCompForm.h"
#include "maker/tools/HtmTxtForm.h"
#include "maker/tools/QueryForm.h"
#include "maker/tools/Update.h"
#include "platform/system/Folder.h"
#include "platform/system/Path.h"
#include "platform/system/Shell.h"

namespace qb::maker {

void TfrmMain::btnOptionClick()
{
    frmOption->ShowModal();
}

void TfrmMain::mmHtmlToTextClick()
{
    frmHtmTxt->ShowModal();
}

void TfrmMain::mmQbkViewerClick()
{
    StartProgram(ProgramFile, {"/v"});
}

void TfrmMain::mmInfoClick()
{
    TFileDialog dlgOpen{.InitialDir = querypath_,
                        .Filter = "*.*|*.qbk;*.exe|" + ExeFilter() + '|' + PackageFilter()};
    if (!dlgOpen.Execute(this))
        return;
    frmQuery->SetInfoFile(dlgOpen.FileName);
    querypath_ = FolderOf(dlgOpen.FileName);
    frmQuery->LoadInformation();
    frmQuery->ShowModal();
}

void TfrmMain::mmDecompileClick()
{
    frmDeComp->ShowModal();
}

void TfrmMain::mmUpdateClick()
{
    new TUpdate(this);
}

void TfrmMain::mmOnLineClick()
{
    OpenUrl(HomeAddress);
}

void TfrmMain::btnHelpClick()
{
    OpenHelpFile();
}

void TfrmMain::mmAboutClick()
{
    frmAbout->ShowModal();
}

void TfrmMain::BuildLanguageMenu()
{
    languageFile_ = DefaultLanguageFile;
    CreateFolders(ProgramFolder);
    for (const FolderEntry& entry : ListFolder(ProgramFolder)) {
        const std::string file = ProgramFolder + entry.Name;
        if (entry.IsFolder || !SameText(ExtensionOf(file), ".lng") || SameText(file, DefaultLanguageFile))
            continue;
        // Without a name of its own the item is never translated.
        if (const std::string language = ReadIniValue(file, "Translations", "Lang"); !language.empty())
            AddMenuItem(&The<QMenu>("mmLang"), "", ToLiteralCaption(language),
                        [this, file] { LanguageItemClick(file); });
    }
}

void TfrmMain::LanguageItemClick(const std::string& file)
{
    languageFile_ = file;
    ApplyCurrentLanguage();
}

void TfrmMain::ApplyCurrentLanguage()
{
    ApplyLanguage(languageFile_);
}

} // namespace qb::maker
