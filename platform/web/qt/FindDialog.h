// The dialog that looks for a text in the page shown.
#pragma once

class QWebEngineView;

namespace qb {

/// Not modal. A view has one such dialog, which keeps its text from one use to the next.
void ShowFindDialog(QWebEngineView& view);

} // namespace qb
