// Page setup, print preview and printing. All the process's controls share one printer and its settings.
#pragma once

class QWebEngineView;

namespace qb {

/// What a page lets no one copy is printed as pictures of the sheets, also into a file.
enum class PrintedText { Kept, Pictured };

/// What the print preview's own buttons may do besides showing the sheets.
struct PreviewLeave {
    bool Print = true;
    bool PageSetup = true; // also the sheets' orientation, which the printer keeps
};

void ShowPageSetup(QWebEngineView& view);
void ShowPrintPreview(QWebEngineView& view, PrintedText text, PreviewLeave leave);
void ShowPrintDialog(QWebEngineView& view, PrintedText text);

} // namespace qb
