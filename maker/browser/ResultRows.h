// The rows of the full-text search's result list, kept as their texts alone: a search that finds every page
// of a large book costs a few dozen bytes a hit, and a new search gives them all back.
#pragma once

#include "platform/windows/qt/RowModel.h"

#include <string>
#include <vector>

namespace qb::maker {

/// Columns: the entry's directory index in decimal, its name and its title, as the book holds them.
class ResultRows : public RowSource {
public:
    static constexpr int Columns = 3;

    void Add(int index, std::string_view name, std::string_view title);
    /// Also frees what the rows held.
    void Clear();

    int RowCount() const override { return static_cast<int>(ends_.size() / Columns); }
    std::string_view Cell(int row, int column) const override;
    std::string_view Name(int row) const { return Cell(row, 1); }

private:
    std::string texts_;               // every cell, one after the other
    std::vector<std::uint32_t> ends_; // where each cell ends in texts_
};

} // namespace qb::maker
