#include "platform/web/qt/PropertiesBox.h"

#include "platform/web/qt/WebDialog.h"

#include <QLineEdit>

namespace qb {

void ShowPropertiesBox(QWidget& owner, const PageProperties& page)
{
    const std::pair<const char*, QString> rows[] = {
        {"Title:", page.Title},
        {"Address:", page.Address},
        {"Type:", page.Type},
        {"Size:", page.Size ? QString("%1 bytes").arg(*page.Size) : QString("Not available")},
    };

    auto* const box = new WebDialog(owner, "Properties", QDialogButtonBox::Ok);
    for (const auto& [label, value] : rows) {
        // An edit shows a text of any length as it is, and lets it be copied.
        auto* const field = new QLineEdit(value);
        field->setReadOnly(true);
        field->setCursorPosition(0);
        field->setMinimumWidth(380);
        box->Rows().addRow(label, field);
    }
    box->Buttons().setFocus();
    ShowModal(box);
}

} // namespace qb
