// A list whose rows are all of one height and are drawn by its owner.
#pragma once

#include <QListWidget>

#include <functional>

namespace qb::maker {

class OwnerDrawList : public QListWidget {
public:
    explicit OwnerDrawList(QWidget* parent);

    /// A minimum: a row always has room for TextLines lines.
    int ItemHeight = 0;
    int TextLines = 1;
    /// The row is filled already, and the painter is clipped to it and has the pen for its text.
    std::function<void(QPainter& painter, int index, const QRect& row)> OnDrawItem;
};

/// Draws one line of text, given its top-left corner rather than its base line.
void TextOut(QPainter& painter, int x, int y, const QString& text);

} // namespace qb::maker
