#include "common/app/FileDialog.h"

#include "common/app/Messages.h"
#include "platform/system/Folder.h"
#include "platform/windows/qt/QtFileDialog.h"
#include "platform/windows/qt/QtText.h"

#include <QComboBox>
#include <QFileDialog>

namespace qb::maker {
namespace {

/// Qt wants "Description (*.a *.b)", and shows only the description when told to hide the details.
QStringList NameFilters(std::string_view filter)
{
    QStringList filters;
    while (!filter.empty()) {
        const QString description = ToQString(TakeUntil(filter, "|"));
        // Here a name need not have a dot.
        const QString patterns =
            ToQString(TakeUntil(filter, "|")).replace("*.*", "*").replace(';', ' ').simplified();
        filters << description + " (" + patterns + ')';
    }
    return filters;
}

} // namespace

bool TFileDialog::Execute(QWidget* owner)
{
    const bool saving = Purpose == Kind::Save;

    QFileDialog dialog(owner, saving ? "Save As" : "Open");
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite |
                      QFileDialog::HideNameFilterDetails);
    dialog.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(saving                  ? QFileDialog::AnyFile
                       : Purpose == Kind::Open ? QFileDialog::ExistingFile
                                               : QFileDialog::ExistingFiles);
    dialog.setNameFilters(NameFilters(Filter));
    FitFileColumns(dialog);
    dialog.setDirectory(ToQString(FolderExists(InitialDir) ? InitialDir : CurrentFolder()));
    dialog.selectFile(ToQString(FileName));
    if (OnPrepare)
        OnPrepare(dialog);
    if (Terminated() || dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;

    Files.clear();
    for (const QString& file : dialog.selectedFiles())
        Files.push_back(FromQString(file));
    FileName = Files.front();
    // With the details hidden, Qt 6.4 names the chosen filter by its description alone.
    FilterIndex = dialog.findChild<QComboBox*>("fileTypeCombo")->currentIndex() + 1;
    return true;
}

} // namespace qb::maker
