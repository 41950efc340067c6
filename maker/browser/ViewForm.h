// The book browser: the main window in browser mode, and hidden in editor mode.
#pragma once

#include "platform/system/Bytes.h"

#include <QMainWindow>
#include <QPointer>

namespace qb::maker {

/// Closing it ends the program. It must outlive every call into it, so destroy it after the loop has ended.
class TfrmView : public QMainWindow {
public:
    TfrmView();

    /// The page event of the protocol.
    Bytes GetPageStream(const std::string& path);
    /// Posts UM_OPENPARAM: the running loop opens the second of exactly two Arguments as a book.
    void PostOpenParam();
};

inline QPointer<TfrmView> frmView;

} // namespace qb::maker
