#include "platform/web/qt/PrintableArea.h"

namespace qb {

void PrintableArea::Follow(const QPrinter& printer)
{
    // Landscape is given as a wide sheet, since the stretching overlooks the orientation.
    const QSizeF size = printer.pageRect(QPrinter::Point).size();
    engine_.Layout = {
        QPageSize(size, QPageSize::Point, {}, QPageSize::ExactMatch), QPageLayout::Portrait, {}};
    engine_.Real = printer.printEngine();
    setEngines(&engine_, printer.paintEngine());
    setPageRanges(printer.pageRanges());
}

QVariant PrintableArea::Engine::property(PrintEnginePropertyKey key) const
{
    return key == PPK_QPageLayout ? QVariant::fromValue(Layout) : Real->property(key);
}

} // namespace qb
