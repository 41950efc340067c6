// The base of the maker's dialogs, and the placing of its windows.
#pragma once

#include <QDialog>

namespace qb::maker {

enum TModalResult { mrOk = QDialog::Accepted, mrCancel = 2, mrYes = 6, mrNo = 7, mrYesToAll = 10 };

enum class FormPosition { Designed, DesktopCenter, OwnerCenter };

/// Moves a window that is about to be shown. Without a visible owner, it goes to the desktop's centre.
void PlaceForm(QWidget& form, FormPosition position);

struct FormDesign {
    const char* Name; // its section in a language file
    QSize ClientSize; // a minimum: the window grows until its layout has room for every text
    FormPosition Position = FormPosition::DesktopCenter;
    Qt::WindowFlags Flags = Qt::WindowCloseButtonHint; // border icons, staying on top
};

/// A window with a fixed border. Its controls go into a layout, since texts change with the language.
class TDialogForm : public QDialog {
public:
    TDialogForm(const FormDesign& design, QWidget* owner);

    /// Closing the window, or the end of the application, gives mrCancel.
    TModalResult ShowModal();
    void setVisible(bool visible) override;

protected:
    /// Runs each time, just before the window appears.
    virtual void FormShow() {}
    bool event(QEvent* event) override;

private:
    void FitToContents();

    FormDesign design_;
};

} // namespace qb::maker
