#include "maker/browser/ViewForm.h"

#include "common/app/Decoder.h"
#include "common/app/Form.h"
#include "common/app/Messages.h"
#include "common/app/Zov.h"
#include "common/protocol/Address.h"
#include "common/protocol/Protocol.h"
#include "common/text/Consts.h"
#include "maker/browser/SidePane.h"
#include "platform/system/Folder.h"

#include <QCloseEvent>
#include <QSplitter>
#include <QStatusBar>
#include <QVBoxLayout>

namespace qb::maker {
namespace {

constexpr QSize WindowSize(868, 655);
constexpr int SidePaneWidth = 193;

/// The caller states its width, so that a long text in it does not widen the window.
QLabel* AddStatusPanel(QStatusBar& bar)
{
    QLabel* panel = AddLabel(&bar, "");
    bar.addWidget(panel, 1);
    return panel;
}

} // namespace

TfrmView::TfrmView() : viewPath_(IniReadString("ViewPath", "", "Path"))
{
    frmView = this;
    setObjectName("frmView");
    setWindowTitle(AppTitle);

    CreateClientArea();
    CreateStatusBar();
    CreateCommands();
    ConnectBrowser();
    lblDecount = AddHiddenLabel(this, "lblDecount", "%d files was extracted!");
    lblCantDec = AddHiddenLabel(this, "lblCantDec", "This file can't be decomplied!");
    lblQbkFile = AddHiddenLabel(this, "lblQbkFile", "QBK format file");
    lblExecutable = AddHiddenLabel(this, "lblExecutable", "Executable file");

    StyleForm(this);
    resize(WindowSize);
    PlaceForm(*this, FormPosition::DesktopCenter);
    CloseBook();
}

TfrmView::~TfrmView()
{
    // The browser is a child, and so outlives the members that its events and requests would use.
    if (Protocol)
        Protocol->OnGetData = nullptr;
    static_cast<WebEvents&>(*mWeb) = {};
    mWeb->OnMessage = nullptr;
    mWeb->OnAccelerator = nullptr;

    Guarded([this] {
        // The editor's hidden window must not put back the folder that a browser has replaced meanwhile.
        if (viewPathChosen_)
            IniWriteString("ViewPath", viewPath_, "Path");
        if (mWeb->Busy())
            WithHourglass(&TMyWebBrowser::Stop, *mWeb);
        ReleaseBook();
    });
}

void TfrmView::CreateClientArea()
{
    auto* client = new QWidget(this);
    clbrTool = Add<QWidget>(client, "clbrTool");
    auto* spl1 = Add<QSplitter>(client, "spl1");
    mWeb = Add<TMyWebBrowser>(spl1, "mWeb");
    pnlLeft = new SidePane(nullptr, *mWeb);

    spl1->insertWidget(0, pnlLeft);
    spl1->setChildrenCollapsible(false);
    spl1->setStretchFactor(1, 1);
    spl1->setSizes({SidePaneWidth, WindowSize.width() - SidePaneWidth});

    auto* column = new QVBoxLayout(client);
    column->setContentsMargins({});
    column->setSpacing(0);
    column->addWidget(clbrTool);
    column->addWidget(spl1, 1);
    setCentralWidget(client);
}

void TfrmView::CreateStatusBar()
{
    auto* statInfo = Add<QStatusBar>(this, "statInfo");
    statusPanel_ = AddStatusPanel(*statInfo);
    statusPanel_->setFixedWidth(400);
    bookPanel_ = AddStatusPanel(*statInfo);
    bookPanel_->setMinimumWidth(50);
    setStatusBar(statInfo);
}

void TfrmView::ConnectBrowser()
{
    mWeb->OnStatusTextChange = std::bind_front(&TfrmView::mWebStatusTextChange, this);
    mWeb->OnNewWindow2 = std::bind_front(&TfrmView::mWebNewWindow2, this);
    mWeb->OnTitleChange = std::bind_front(&TfrmView::mWebTitleChange, this);
    mWeb->OnNavigateComplete2 = std::bind_front(&TfrmView::mWebNavigateComplete2, this);
    mWeb->OnDocumentComplete = std::bind_front(&TfrmView::mWebDocumentComplete, this);
    mWeb->OnMessage = std::bind_front(&TfrmView::AppMessageHook, this);
    mWeb->OnAccelerator = std::bind_front(&TfrmView::RunAccelerator, this);
}

void TfrmView::PostOpenParam()
{
    QCoreApplication::postEvent(this, new QEvent(UM_OPENPARAM));
}

void TfrmView::customEvent(QEvent* event)
{
    if (event->type() == UM_OPENPARAM)
        Guarded([this] { WMOpenParamView(); });
}

void TfrmView::WMOpenParamView()
{
    // The path names the book's bookmarks, and a relative one would be shared by many books. A book may
    // stand before the switch, and a switch is no file.
    if (!Arguments.empty())
        OpenBook(AbsolutePath(Arguments.front()));
    if (Arguments.size() == 2)
        OpenBook(AbsolutePath(Arguments[1]));
}

void TfrmView::closeEvent(QCloseEvent* event)
{
    event->accept();
    Terminate();
}

void TfrmView::mWebStatusTextChange(const std::string& text)
{
    if (statusBar()->isVisible())
        statusPanel_->setText(ToQString(text));
}

void TfrmView::mWebTitleChange(const std::string& title)
{
    const bool welcome = mWeb->LocationURL().starts_with(ResourcePrefix);
    // Qt would take "[*]" for the place of its mark on changed documents.
    setWindowTitle(ToQString(CaptionForPage(AppTitle, welcome ? "" : title)).replace("[*]", "[*][*]"));
}

void TfrmView::mWebNavigateComplete2(WebFrame frame, const std::string& address)
{
    if (!IsResourceAddress(address) && !topFrame_)
        topFrame_ = frame;
}

void TfrmView::mWebDocumentComplete(WebFrame frame, const std::string& address)
{
    if (IsResourceAddress(address) || !decoder_ || frame != topFrame_)
        return;
    topFrame_.reset();

    const int index =
        EntryOfAddress(address, [this](const std::string& name) { return decoder_->IndexOf(name); });
    if (const TLZItem* entry = decoder_->Items().GetItem(index))
        pnlLeft->Content().SelectContentNode(entry->Name);
    bookmarks_->PageCompleted();
}

} // namespace qb::maker
