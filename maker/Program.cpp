#include "maker/Program.h"

#include "common/app/AboutForm.h"
#include "common/app/Language.h"
#include "common/app/PassForm.h"
#include "maker/AddFilesForm.h"
#include "maker/EncryptForm.h"
#include "maker/FindForm.h"
#include "maker/MainForm.h"
#include "maker/MakeForm.h"
#include "maker/Splash.h"
#include "maker/TitleForm.h"
#include "maker/browser/ViewForm.h"
#include "maker/options/OptionForm.h"
#include "maker/tools/DeCompForm.h"
#include "maker/tools/HtmTxtForm.h"
#include "maker/tools/QueryForm.h"
#include "platform/windows/qt/QtImages.h"

#include <QApplication>

namespace qb::maker {
namespace {

constexpr int EditorIcon = 100;
constexpr int BrowserIcon = 101;
constexpr const char* ProductKey = R"(\SOFTWARE\Zov\Quillbinder\)";
constexpr const char* HomeAddressValue = "URL";

} // namespace

MakerProgram::MakerProgram(const std::string& programFile, CommandLine arguments)
    : zov_(programFile, std::move(arguments)), server_(OurNSHandlerClass(MakerPages))
{}

MakerProgram::~MakerProgram()
{
    if (editing_)
        RegWriteString(RegistryRoot::LocalMachine, ProductKey, HomeAddressValue, HomeAddress);
    protocol_.reset();
    delete frmFlash;
    // The main window, which owns the dialogs, goes last.
    while (!forms_.empty())
        forms_.pop_back();
}

bool MakerProgram::Start()
{
    if (!server_.Start(Arguments))
        return false;
    protocol_.emplace();
    QApplication::setApplicationName(AppTitle);
    // The main window says when the program ends.
    QApplication::setQuitOnLastWindowClosed(false);
    if (HasSwitch(Arguments, "v"))
        StartBrowser();
    else
        StartEditor();
    return true;
}

template <typename Form, typename... Owner>
void MakerProgram::CreateForm(Owner... owner)
{
    forms_.push_back(std::make_unique<Form>(owner...));
}

void MakerProgram::ServePagesOfBrowser()
{
    Protocol->OnGetData = [](const std::string& path) { return frmView->GetPageStream(path); };
}

void MakerProgram::StartBrowser()
{
    QApplication::setWindowIcon(ResourceIcon(BrowserIcon));
    Protocol->Register();
    CreateForm<TfrmView>();
    CreateForm<TfrmPass>(frmView);
    CreateForm<TfrmAbout>(frmView);
    ServePagesOfBrowser();
    ApplyLanguage(DefaultLanguageFile);
    frmView->show();
    // Last, or a message box above would let the book open before its prompt exists.
    frmView->PostOpenParam();
}

void MakerProgram::StartEditor()
{
    ShowSplash();
    HomeAddress = RegReadString(RegistryRoot::LocalMachine, ProductKey, HomeAddressValue, HomeAddress);
    editing_ = true;
    QApplication::setWindowIcon(ResourceIcon(EditorIcon));
    Protocol->Register();

    CreateForm<TfrmMain>();
    CreateForm<TfrmView>(); // stays hidden, and is there for its texts to take part in the language files
    ServePagesOfBrowser();
    CreateForm<TfrmOption>(frmMain);
    CreateForm<TfrmAddFiles>(frmMain);
    CreateForm<TfrmMake>(frmMain);
    CreateForm<TfrmEncrypt>(frmMain);
    CreateForm<TfrmHtmTxt>(frmMain);
    CreateForm<TfrmPass>(frmMain);
    CreateForm<TfrmQuery>(frmMain);
    CreateForm<TfrmDeComp>(frmMain);
    CreateForm<TfrmTitle>(frmMain);
    CreateForm<TfrmFind>(frmMain);
    CreateForm<TfrmAbout>(frmMain);
    frmMain->ApplyCurrentLanguage();

    if (frmFlash)
        CloseSplash(frmFlash);
    frmMain->show();
    frmMain->PostOpenParam();
}

} // namespace qb::maker
