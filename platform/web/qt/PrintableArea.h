// The part of a printer's sheets that lies inside their margins, as a printer of its own.
#pragma once

#include <QPrintEngine>
#include <QPrinter>

namespace qb {

/// The web engine lays a page out for the area inside the margins, but then stretches each sheet to the size
/// of the paper, which pushes its last lines over the edge. Here the two sizes are the same.
class PrintableArea : public QPrinter {
public:
    /// Takes up the printer's present state. What is then painted here lands on its sheets.
    void Follow(const QPrinter& printer);

private:
    struct Engine : QPrintEngine {
        QVariant property(PrintEnginePropertyKey key) const override;
        void setProperty(PrintEnginePropertyKey key, const QVariant& value) override
        {
            Real->setProperty(key, value);
        }
        bool newPage() override { return Real->newPage(); }
        bool abort() override { return Real->abort(); }
        int metric(QPaintDevice::PaintDeviceMetric which) const override { return Real->metric(which); }
        QPrinter::PrinterState printerState() const override { return Real->printerState(); }

        QPrintEngine* Real = nullptr;
        QPageLayout Layout;
    };

    Engine engine_;
};

} // namespace qb
