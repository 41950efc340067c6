#include "platform/web/qt/Printing.h"

#include "platform/web/qt/PrintableArea.h"
#include "platform/web/qt/WebDialog.h"
#include "platform/windows/Dialogs.h"
#include "platform/windows/qt/QtApplication.h"

#include <QAction>
#include <QEventLoop>
#include <QGraphicsView>
#include <QPageSetupDialog>
#include <QPaintEngine>
#include <QPointer>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTimer>
#include <QWebEngineView>

namespace qb {
namespace {

/// The view whose page the engine is painting on the printer, in a thread of its own.
QPointer<QWebEngineView> printing;

/// Never destroyed, since that thread may outlive the view.
QPrinter& Printer()
{
    static QPrinter* const printer = [] {
        auto* const made = new QPrinter;
        made->setResolution(200); // the engine paints each sheet as a picture of this fineness
        made->setPageMargins({15, 15, 15, 15}, QPageLayout::Millimeter);
        return made;
    }();
    return *printer;
}

void ReportOutcome(bool printed)
{
    if (!printed)
        Guarded([] { MessageBox({"Print", "The page could not be printed.", BoxIcon::Error}); });
}

void PaintOnPrinter(QWebEngineView& view)
{
    printing = &view;
    QObject::connect(
        &view, &QWebEngineView::printFinished, &view, [] { printing = nullptr; }, Qt::SingleShotConnection);
    static auto* const area = new PrintableArea; // kept, as the printer is
    area->Follow(Printer());
    view.print(area);
}

void Print(QWebEngineView& view, PrintedText text)
{
    constexpr auto Later = Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection);
    const QPrinter& printer = Printer();
    if (text == PrintedText::Pictured || printer.outputFormat() != QPrinter::PdfFormat ||
        printer.outputFileName().isEmpty()) {
        QObject::connect(&view, &QWebEngineView::printFinished, &view, &ReportOutcome, Later);
        return PaintOnPrinter(view);
    }
    // Through the printer, a file would get pictures of the sheets and no text.
    QObject::connect(
        &view, &QWebEngineView::pdfPrintingFinished, &view,
        [](const QString&, bool printed) { ReportOutcome(printed); }, Later);
    view.printToPdf(printer.outputFileName(), printer.pageLayout(), printer.pageRanges());
}

/// The preview takes whatever has been painted when its request returns.
void PaintPreview(QWebEngineView& view)
{
    QEventLoop wait;
    QObject::connect(&view, &QWebEngineView::printFinished, &wait, &QEventLoop::quit, Qt::QueuedConnection);
    QObject::connect(&view, &QWebEngineView::renderProcessTerminated, &wait, &QEventLoop::quit);
    QObject::connect(&view, &QObject::destroyed, &wait, &QEventLoop::quit);
    QTimer::singleShot(0, &view, [&view] { PaintOnPrinter(view); });
    wait.exec(QEventLoop::ExcludeUserInputEvents);
}

/// Its buttons by the texts that it gives them.
void FollowLeave(QPrintPreviewDialog& dialog, PreviewLeave leave)
{
    const std::pair<const char*, bool> buttons[] = {
        {"Print", leave.Print},
        {"Page setup", leave.PageSetup},
        {"Portrait", leave.PageSetup},
        {"Landscape", leave.PageSetup},
    };
    for (QAction* const action : dialog.findChildren<QAction*>())
        for (const auto& [text, allowed] : buttons)
            if (action->text() == QCoreApplication::translate("QPrintPreviewDialog", text))
                action->setEnabled(allowed);
}

} // namespace

void ShowPageSetup(QWebEngineView& view)
{
    // This dialog applies its settings only at the end of its own loop, which it must outlive: so it has no
    // owner that could take it away.
    if (!printing)
        QTimer::singleShot(0, &view, [] { QPageSetupDialog(&Printer()).exec(); });
}

void ShowPrintPreview(QWebEngineView& view, PrintedText text, PreviewLeave leave)
{
    if (printing)
        return;
    auto* const dialog = new QPrintPreviewDialog(&Printer(), &view);
    QObject::connect(dialog, &QPrintPreviewDialog::paintRequested, &view,
                     [&view, text, leave](QPrinter* printer) {
                         // The dialog's own Print button asks in the same way.
                         if (printer->paintEngine()->type() == QPaintEngine::Picture)
                             PaintPreview(view);
                         else if (leave.Print)
                             Print(view, text);
                     });
    FollowLeave(*dialog, leave);
    // The sheets are pictures, whose text falls apart when they are shrunk by dropping pixels.
    if (auto* const sheets = dialog->findChild<QGraphicsView*>())
        sheets->setRenderHint(QPainter::SmoothPixmapTransform);
    dialog->resize(800, 640);
    ShowModal(dialog);
}

void ShowPrintDialog(QWebEngineView& view, PrintedText text)
{
    if (printing)
        return;
    auto* const dialog = new QPrintDialog(&Printer(), &view);
    QObject::connect(dialog, &QDialog::accepted, &view, [&view, text] { Print(view, text); });
    ShowModal(dialog);
}

} // namespace qb
