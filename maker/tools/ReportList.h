// The list views of the tool windows: rows of plain text under a header, selected as a whole.
#pragma once

#include <QTreeWidget>

#include <string>

namespace qb::maker {

struct ReportColumn {
    const char* Caption;
    int Width; // a minimum: a column has room for its caption in any language
    Qt::AlignmentFlag Alignment = Qt::AlignLeft;
};

enum class GridLines { Off, On };

QTreeWidget* AddReportList(QWidget* parent, const char* name, std::initializer_list<ReportColumn> columns,
                           GridLines grid);
void AddRow(QTreeWidget& list, std::initializer_list<std::string_view> cells);
/// After rows were added: a column that is too narrow for a text grows. Emptying the list gives it its width
/// back.
void WidenToContents(QTreeWidget& list);

} // namespace qb::maker
