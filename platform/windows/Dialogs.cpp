#include "platform/windows/Dialogs.h"

#include "platform/system/Folder.h"
#include "platform/system/ScopeExit.h"
#include "platform/windows/qt/QtFileDialog.h"
#include "platform/windows/qt/QtText.h"
#include "platform/windows/qt/QtWindow.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

#include <vector>

namespace qb {
namespace {

QWidget* ParentFor(const Window* owner)
{
    // A dialog that belonged to a window behind a modal one could open behind that too.
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return owner ? WidgetOf(*owner).window() : QApplication::activeWindow();
}

QMessageBox::Icon ToQt(BoxIcon icon)
{
    switch (icon) {
    case BoxIcon::Error:
        return QMessageBox::Critical;
    case BoxIcon::Question:
        return QMessageBox::Question;
    case BoxIcon::Warning:
        return QMessageBox::Warning;
    case BoxIcon::Information:
        return QMessageBox::Information;
    case BoxIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

/// Qt allows too little for the title bar's icon and boxes, so a short message would cut its caption.
void WidenForCaption(QMessageBox& box)
{
    constexpr int IconAndBoxes = 120;
    const int width = box.fontMetrics().horizontalAdvance(box.windowTitle()) + IconAndBoxes;
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum), grid->rowCount(), 0, 1, -1);
}

/// The prompt goes above the folder tree, on a row of its own that spans the dialog.
void AddPrompt(QFileDialog& dialog, const QString& prompt)
{
    auto* grid = qobject_cast<QGridLayout*>(dialog.layout());
    if (!grid) {
        dialog.setWindowTitle(prompt);
        return;
    }
    struct Placed {
        QLayoutItem* Item;
        int Row, Column, RowSpan, ColumnSpan;
    };
    std::vector<Placed> placed;
    while (grid->count() > 0) {
        Placed cell{};
        grid->getItemPosition(0, &cell.Row, &cell.Column, &cell.RowSpan, &cell.ColumnSpan);
        cell.Item = grid->takeAt(0);
        placed.push_back(cell);
    }
    for (int row = grid->rowCount() - 1; row >= 0; --row)
        grid->setRowStretch(row + 1, grid->rowStretch(row));
    grid->setRowStretch(0, 0);

    auto* label = new QLabel(prompt, &dialog);
    label->setObjectName("lblPrompt");
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    grid->addWidget(label, 0, 0, 1, -1);
    for (const Placed& cell : placed)
        grid->addItem(cell.Item, cell.Row + 1, cell.Column, cell.RowSpan, cell.ColumnSpan);
}

/// Qt lets the computer node be confirmed, although it names no folder, and then refuses it with a message
/// of its own; nor does it look at the button again when the user goes on to a folder. So the button is on
/// exactly while the dialog would return a folder, checked after Qt, whenever the choice or the button
/// changes.
class FolderButton : public QObject {
public:
    FolderButton(QFileDialog& dialog, QPushButton& button)
        : QObject(&button), dialog_(dialog), button_(button)
    {
        button.installEventFilter(this);
        QObject::connect(&dialog, &QFileDialog::currentChanged, this, &FolderButton::CheckLater);
        QObject::connect(&dialog, &QFileDialog::directoryEntered, this, &FolderButton::CheckLater);
        if (auto* name = dialog.findChild<QLineEdit*>("fileNameEdit"))
            QObject::connect(name, &QLineEdit::textChanged, this, &FolderButton::CheckLater);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::EnabledChange)
            CheckLater();
        return QObject::eventFilter(watched, event);
    }

private:
    void CheckLater() { QMetaObject::invokeMethod(this, &FolderButton::Check, Qt::QueuedConnection); }

    void Check()
    {
        const QString chosen = dialog_.selectedFiles().value(0);
        button_.setEnabled(!chosen.isEmpty() && FolderExists(QFile::encodeName(chosen).toStdString()));
    }

    QFileDialog& dialog_;
    QPushButton& button_;
};

void ConfirmOnlyFolders(QFileDialog& dialog)
{
    auto* buttons = dialog.findChild<QDialogButtonBox*>("buttonBox");
    if (QPushButton* ok = buttons ? buttons->button(QDialogButtonBox::Open) : nullptr)
        new FolderButton(dialog, *ok);
}

} // namespace

// Both dialogs are on the heap, since their parent may be destroyed while they are open.

BoxAnswer MessageBox(const BoxRequest& request, Window* owner)
{
    const bool asks = request.Buttons == BoxButtons::YesNo;
    const QPointer box = new QMessageBox(ParentFor(owner));
    const ScopeExit release([&] { delete box; });

    box->setWindowTitle(ToQString(request.Caption));
    box->setTextFormat(Qt::PlainText);
    box->setText(ToQString(request.Text).replace("\r\n", "\n"));
    box->setIcon(ToQt(request.Icon));
    box->setStandardButtons(asks ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok);
    box->setDefaultButton(asks ? QMessageBox::Yes : QMessageBox::Ok);
    WidenForCaption(*box);

    const int pressed = box->exec();
    if (!asks)
        return BoxAnswer::Ok;
    return pressed == QMessageBox::Yes ? BoxAnswer::Yes : BoxAnswer::No;
}

std::optional<std::string> BrowseFolder(const FolderRequest& request, Window* owner)
{
    const QPointer dialog = new QFileDialog(ParentFor(owner));
    const ScopeExit release([&] { delete dialog; });

    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setFileMode(QFileDialog::Directory);
    dialog->setOption(QFileDialog::ShowDirsOnly, !request.ShowFiles);
    if (!request.Title.empty())
        AddPrompt(*dialog, ToQString(request.Title));
    FitFileColumns(*dialog);
    ConfirmOnlyFolders(*dialog);
    if (FolderExists(request.StartFolder))
        dialog->setDirectory(QFile::decodeName(request.StartFolder.c_str()));
    if (request.CentreOnScreen) {
        dialog->resize(dialog->sizeHint());
        dialog->move(dialog->screen()->geometry().center() - dialog->rect().center());
    }

    if (dialog->exec() != QDialog::Accepted || !dialog)
        return std::nullopt;
    return QFile::encodeName(dialog->selectedFiles().value(0)).toStdString();
}

} // namespace qb
