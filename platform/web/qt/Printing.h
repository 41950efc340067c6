// Page setup, print preview and printing. All the process's controls share one printer and its settings.
#pragma once

class QWebEngineView;

namespace qb {

void ShowPageSetup(QWebEngineView& view);
void ShowPrintPreview(QWebEngineView& view);
void ShowPrintDialog(QWebEngineView& view);

} // namespace qb
