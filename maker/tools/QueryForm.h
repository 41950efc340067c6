// Display Information: the trailer and the directory of a book.
#pragma once

#include "common/app/Form.h"

#include <QPointer>

class QLabel;
class QTreeWidget;

namespace qb::maker {

class TDecoder;

/// Call SetInfoFile, LoadInformation and then, whatever came of that, ShowModal.
class TfrmQuery : public TDialogForm {
public:
    explicit TfrmQuery(QWidget* owner);

    /// A file that does not exist changes nothing.
    void SetInfoFile(const std::string& fileName);
    /// A book that cannot be opened, or that forbids this, gives its message and leaves both lists empty.
    void LoadInformation();

private:
    void FillInformation(const TDecoder& book);

    std::string fileName_;

    QTreeWidget* lsvInfo;
    QTreeWidget* lsvFile;
    QLabel* lblCantQry;
};

inline QPointer<TfrmQuery> frmQuery;

} // namespace qb::maker
