// The box that tells what the page shown is.
#pragma once

#include <QString>

#include <optional>

class QWidget;

namespace qb {

struct PageProperties {
    QString Title;
    QString Address;
    QString Type;
    std::optional<qint64> Size;
};

void ShowPropertiesBox(QWidget& owner, const PageProperties& page);

} // namespace qb
