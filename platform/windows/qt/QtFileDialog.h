// What the file and folder dialogs share.
#pragma once

class QFileDialog;

namespace qb {

/// The detail view gives every column but the name the width of its contents, so that no date is cut.
void FitFileColumns(QFileDialog& dialog);

} // namespace qb
