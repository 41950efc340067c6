// The editor's main window: the project list, a preview of the selected file, and every command of the maker.
#pragma once

#include "common/app/Look.h"
#include "common/app/OpenDirDialog.h"
#include "common/app/RecentStr.h"
#include "maker/project/Ordering.h"
#include "maker/project/SaveBook.h"

#include <QLabel>
#include <QMainWindow>
#include <QPersistentModelIndex>
#include <QToolButton>

#include <span>

namespace qb::maker {

class ProjectView;
class TMyWebBrowser;
struct TFileDialog;

/// Closing it ends the program. A scan or a compile may still be on its way out then, so destroy it only
/// after the message loop has ended.
class TfrmMain : public QMainWindow {
public:
    TfrmMain();
    ~TfrmMain() override;

    void ApplyCurrentLanguage();
    /// Posts UM_OPENPARAM: the running loop opens the one and only of the Arguments as a project folder.
    void PostOpenParam();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    /// A scan and a compile process messages, so any command may arrive in the middle of one.
    enum class Activity { Idle, Scanning, Compiling };
    /// When an item of the Edit menu or of the popup can be used.
    enum class Needs { Nothing, Items, Selection, HtmlPage, RoomAbove, RoomBelow };
    struct Command;

    // MainForm.cpp: the window, its state and its status bar.
    void CreateClientArea();
    void CreateStatusBar();
    void btnNewClick();
    void btnExitClick() { close(); }
    void mmToolbarClick();
    void mmStatusClick();
    void UpdateCountPanel();
    void UpdateSizePanel();
    void UpdateHomePanel();
    void UpdateStatusBar();
    void tmrTimeTimer();

    // MainFormMenus.cpp: the controls that carry the commands.
    void CreateMainMenu();
    void CreatePopupMenu();
    QWidget* CreateToolBar(QWidget* parent);
    void AddCommands(QMenu* menu, std::initializer_list<Command> commands);
    bool Has(Needs needs) const;
    void EnableItemsOf(const QMenu* menu);
    void mmEditClick();
    void pmFilePopup();
    void EnableHomePage(bool on);
    void EnableCompile(bool on);
    void EnableRun(bool on);
    void EnableUI(bool on);

    // MainFormFolders.cpp: opening a folder as the project.
    void btnOpenClick();
    void OpenFolder(const std::string& folder);
    void LoadFolder(const std::string& folder);
    void WMOpenParam();
    void WMDropFiles(const std::string& path);

    // MainFormEditing.cpp: shaping the project.
    const ProjectList& Project() const;
    const TLZFiledata* SelectedEntry() const;
    bool IsHtmlSelected() const;
    void lvFileSelectItem(int row);
    void lvFileKeyDown(int key);
    void lvFileEdited(int row, const std::string& caption);
    void pmHomePageClick();
    void pmEncryptClick();
    void pmClearEncClick();
    void mmEditTitleClick();
    void pmShellEditClick();
    void pmDeleteClick();
    void mmSelectClick();
    void pmInvertSelectClick();
    void mmFindClick();
    void pmMoveUpClick();
    void pmMoveDownClick();
    void pmMovetopClick();
    void pmMoveBottomClick();

    // MainFormBooks.cpp: compiling, saving, converting and running.
    void LoadViewerStub();
    std::string ExeFilter() const;
    std::string PackageFilter() const;
    void btnCreateClick();
    bool SaveCompiledBook();
    std::optional<std::string> AskOutputName(const TFileDialog& proposal,
                                             std::span<const char* const> extensions);
    bool MakeExecutable(const std::string& packageFile, const std::string& target);
    void mmExecClick();
    std::optional<std::string> AskExeName(const std::string& packageFile);
    void btnRunClick();

    // MainFormTools.cpp: the other windows, help and languages.
    void btnOptionClick();
    void mmHtmlToTextClick();
    void mmQbkViewerClick();
    void mmInfoClick();
    void mmDecompileClick();
    void mmUpdateClick();
    void mmOnLineClick();
    void btnHelpClick();
    void mmAboutClick();
    void BuildLanguageMenu();
    void LanguageItemClick(const std::string& file);

    /// A component by its name.
    template <typename Component>
    Component& The(const char* name) const
    {
        return *findChild<Component*>(name);
    }
    /// The text of a hidden label, in the current language.
    std::string TextOf(const char* label) const;

    ProjectView* lvFile = nullptr;
    TMyWebBrowser* Web = nullptr;
    QMenu* pmFile = nullptr;
    QWidget* clbr = nullptr;
    enum Panel { HomePanel, CountPanel, SizePanel, ClockPanel, PanelCount };
    std::array<QLabel*, PanelCount> panels_{};
    TOpenDirDialog DlgOpenDir;
    TImageList ilMenu;
    std::vector<std::pair<QAction*, Needs>> conditionalItems_;

    Activity activity_ = Activity::Idle;
    std::optional<ViewerStub> stub_;
    std::optional<TRecentStr> recentList_;
    QPersistentModelIndex lastSelected_;
    std::string outputFile_; // the book that was written last
    std::string languageFile_;
    // The last folders of Display Information, of Convert To Executable and of Add Files.
    std::string querypath_;
    std::string cvtpath_;
    std::string htmlPath_;
};

inline QPointer<TfrmMain> frmMain;

} // namespace qb::maker
