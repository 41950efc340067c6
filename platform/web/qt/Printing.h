// Page setup, print preview and printing. All the process's controls share one printer and its settings.
#pragma once

class QWebEngineView;

namespace qb {

/// What a page lets no one copy is printed as pictures of the sheets, also into a file.
enum class PrintedText { Kept, Pictured };

void ShowPageSetup(QWebEngineView& view);
void ShowPrintPreview(QWebEngineView& view, PrintedText text);
void ShowPrintDialog(QWebEngineView& view, PrintedText text);

} // namespace qb
