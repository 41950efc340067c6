#include "maker/MainForm.h"

#include "common/app/Components.h"
#include "common/app/Form.h"
#include "common/app/Language.h"
#include "common/app/Messages.h"
#include "common/app/MyWebBrowser.h"
#include "common/app/Zov.h"
#include "common/protocol/Address.h"
#include "common/text/Consts.h"
#include "maker/FolderDrop.h"
#include "maker/ProjectView.h"
#include "platform/system/File.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QDateTime>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>

namespace qb::maker {
namespace {

constexpr QSize DesignedSize(983, 738);
constexpr int ListWidth = 437; // the names, sizes and titles
constexpr int StateImages = 1002;
constexpr std::string_view PathSection = "Path";

constexpr std::pair<const char*, const char*> HiddenLabels[] = {
    {"lblEditTitle", "Edit Tilte"},
    {"lblCantCvt", "Can't convert to executable!"},
    {"lblOverWrite", "\"%s\" was existing!\r\nOver write it?"},
    {"lblCount", "Count: "},
    {"lblHomepage", "HomePage: "},
    {"lblSize", "Size: "},
    {"lblQbkFile", "QBK format file"},
    {"lblExecutable", "Executable file"},
    {"lblSelHtml", "Please select a HTML folder!"},
};

} // namespace

TfrmMain::TfrmMain()
    : querypath_(IniReadString("Querypath", "", PathSection)),
      cvtpath_(IniReadString("Cvtpath", "", PathSection)),
      htmlPath_(IniReadString("HtmlPath", "", PathSection))
{
    frmMain = this;
    setObjectName("frmMain");
    setWindowTitle(AppTitle);
    for (const auto& [name, text] : HiddenLabels)
        AddHiddenLabel(this, name, text);
    CreateMainMenu();
    CreatePopupMenu();
    CreateClientArea();
    CreateStatusBar();

    LoadViewerStub();
    recentList_.emplace(SettingsIni.FileName(), &The<QMenu>("mmRecent"));
    recentList_->OnClick = [this](TRecentStr& /*sender*/, const std::string& folder) { OpenFolder(folder); };
    BuildLanguageMenu();
    DragAcceptFiles(*this, [this](const std::string& path) { WMDropFiles(path); });
    StyleForm(this);

    resize(DesignedSize.boundedTo(screen()->availableSize()));
    PlaceForm(*this, FormPosition::DesktopCenter);
    tmrTimeTimer();
    btnNewClick();
}

TfrmMain::~TfrmMain()
{
    Web->Stop();
    recentList_.reset();
    IniWriteString("HtmlPath", htmlPath_, PathSection);
    IniWriteString("Cvtpath", cvtpath_, PathSection);
    IniWriteString("Querypath", querypath_, PathSection);
}

void TfrmMain::CreateClientArea()
{
    auto* client = new QWidget(this);
    setCentralWidget(client);
    clbr = CreateToolBar(client);
    auto* spl1 = Add<QSplitter>(client, "spl1");
    auto* layout = new QVBoxLayout(client);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(clbr);
    layout->addWidget(spl1, 1);

    lvFile = Add<ProjectView>(spl1, "lvFile");
    TImageList ilState;
    AddResourceBitmap(StateImages, ilState);
    lvFile->Model().SetStateImages(std::move(ilState));
    lvFile->Model().OnEdited = [this](int row, const std::string& caption) { lvFileEdited(row, caption); };
    lvFile->OnSelectItem = [this](int row) { lvFileSelectItem(row); };
    lvFile->OnKeyDown = [this](int key) { lvFileKeyDown(key); };
    lvFile->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(lvFile, &QWidget::customContextMenuRequested, this, [this](QPoint point) {
        if (pmFile->isEnabled())
            pmFile->popup(lvFile->viewport()->mapToGlobal(point));
    });
    lvFile->setFocus();

    Web = Add<TMyWebBrowser>(spl1, "Web");
    spl1->setChildrenCollapsible(false);
    spl1->setStretchFactor(1, 1);
    spl1->setSizes({ListWidth, DesignedSize.width() - ListWidth});
}

void TfrmMain::CreateStatusBar()
{
    constexpr int Widths[PanelCount] = {80, 100, 100, 140};
    auto* statInfo = Add<QStatusBar>(this, "statInfo");
    setStatusBar(statInfo);
    for (int panel = 0; panel < PanelCount; ++panel) {
        panels_[panel] = AddLabel(statInfo, "");
        panels_[panel]->setMinimumWidth(Widths[panel]);
        panels_[panel]->setIndent(4);
        statInfo->addPermanentWidget(panels_[panel], panel == HomePanel ? 1 : 0);
    }
    // It takes what the others leave, however long the path is.
    panels_[HomePanel]->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    auto* tmrTime = Add<QTimer>(this, "tmrTime");
    On(tmrTime, &QTimer::timeout, [this] { tmrTimeTimer(); });
    tmrTime->start(std::chrono::seconds(1));
}

std::string TfrmMain::TextOf(const char* label) const
{
    return CaptionOf(findChild<QLabel*>(label, Qt::FindDirectChildrenOnly));
}

void TfrmMain::PostOpenParam()
{
    QCoreApplication::postEvent(this, new QEvent(UM_OPENPARAM));
}

bool TfrmMain::event(QEvent* event)
{
    if (event->type() == UM_OPENPARAM)
        Guarded([this] { WMOpenParam(); });
    else if (event->type() == QEvent::LanguageChange)
        UpdateStatusBar();
    return QMainWindow::event(event);
}

void TfrmMain::closeEvent(QCloseEvent* event)
{
    Guarded(SaveLanguageStrings);
    event->accept();
    Terminate();
}

void TfrmMain::btnNewClick()
{
    if (activity_ != Activity::Idle)
        return;
    lvFile->Model().Clear();
    Web->NavigateWithMethod(std::string(ResourcePrefix) + GetStartPageName());
    outputFile_.clear();
    UpdateStatusBar();
    EnableRun(false);
    EnableHomePage(false);
}

void TfrmMain::mmToolbarClick()
{
    clbr->setVisible(The<QAction>("mmToolbar").isChecked());
}

void TfrmMain::mmStatusClick()
{
    statusBar()->setVisible(The<QAction>("mmStatus").isChecked());
}

void TfrmMain::UpdateCountPanel()
{
    panels_[CountPanel]->setText(ToQString(TextOf("lblCount") + std::to_string(Project().ItemCount())));
}

void TfrmMain::UpdateSizePanel()
{
    panels_[SizePanel]->setText(ToQString(TextOf("lblSize") + std::to_string(Project().SumSizes())));
}

void TfrmMain::UpdateHomePanel()
{
    const std::string homePage = Project().HomePage();
    EnableCompile(FileExists(homePage));
    panels_[HomePanel]->setText(ToQString(TextOf("lblHomepage")) + ToQString(homePage));
}

void TfrmMain::UpdateStatusBar()
{
    UpdateCountPanel();
    UpdateSizePanel();
    UpdateHomePanel();
}

void TfrmMain::tmrTimeTimer()
{
    panels_[ClockPanel]->setText(QDateTime::currentDateTime().toString("yyyy-MM-dd HH:mm:ss"));
}

} // namespace qb::maker
