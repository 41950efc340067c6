#include "platform/web/qt/FindDialog.h"

#include "platform/web/qt/WebDialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWebEngineFindTextResult>
#include <QWebEngineView>

namespace qb {
namespace {

class FindDialog : public WebDialog {
public:
    explicit FindDialog(QWebEngineView& view) : WebDialog(view, "Find", QDialogButtonBox::Close), view_(view)
    {
        text_->setMinimumWidth(260);
        Rows().addRow("Fi&nd what:", text_);
        Rows().addRow(QString(), matchCase_);
        Rows().addRow(QString(), outcome_);
        AddButton("&Previous", QWebEnginePage::FindBackward);
        AddButton("&Find Next", {})->setDefault(true);

        connect(view.page(), &QWebEnginePage::findTextFinished, this, &FindDialog::ShowOutcome);
        connect(this, &QDialog::finished, this, &FindDialog::EndSearch);
        // The engine keeps the options of a search for as long as its text stays the same.
        connect(matchCase_, &QCheckBox::toggled, this, &FindDialog::EndSearch);
    }

    void Present()
    {
        text_->selectAll();
        text_->setFocus();
        show();
        activateWindow();
    }

private:
    QPushButton* AddButton(const QString& caption, QWebEnginePage::FindFlags direction)
    {
        QPushButton* const button = Buttons().addButton(caption, QDialogButtonBox::ActionRole);
        button->setEnabled(false);
        connect(text_, &QLineEdit::textChanged, button,
                [button](const QString& text) { button->setEnabled(!text.isEmpty()); });
        connect(button, &QPushButton::clicked, this, [this, direction] {
            QWebEnginePage::FindFlags flags = direction;
            view_.findText(text_->text(),
                           flags.setFlag(QWebEnginePage::FindCaseSensitively, matchCase_->isChecked()));
        });
        return button;
    }

    void EndSearch()
    {
        view_.findText({});
        outcome_->clear();
    }

    void ShowOutcome(const QWebEngineFindTextResult& result)
    {
        outcome_->setText(
            result.numberOfMatches() == 0
                ? QString("The text was not found.")
                : QString("Match %1 of %2").arg(result.activeMatch()).arg(result.numberOfMatches()));
    }

    QWebEngineView& view_;
    QLineEdit* text_ = new QLineEdit;
    QCheckBox* matchCase_ = new QCheckBox("Match &case");
    QLabel* outcome_ = new QLabel;
};

} // namespace

void ShowFindDialog(QWebEngineView& view)
{
    for (QObject* child : view.children()) {
        if (auto* const dialog = dynamic_cast<FindDialog*>(child))
            return dialog->Present();
    }
    (new FindDialog(view))->Present();
}

} // namespace qb
