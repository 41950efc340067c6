#include "maker/browser/ResultRows.h"

#include <stdexcept>

namespace qb::maker {

void ResultRows::Add(int index, std::string_view name, std::string_view title)
{
    const std::string number = std::to_string(index);
    for (const std::string_view cell : {std::string_view(number), name, title}) {
        texts_ += cell;
        if (texts_.size() > UINT32_MAX)
            throw std::length_error("Too many search results");
        ends_.push_back(static_cast<std::uint32_t>(texts_.size()));
    }
}

void ResultRows::Clear()
{
    // Assigning an empty value would keep the capacity.
    std::string().swap(texts_);
    std::vector<std::uint32_t>().swap(ends_);
}

std::string_view ResultRows::Cell(int row, int column) const
{
    const auto end = static_cast<std::size_t>(row) * Columns + static_cast<std::size_t>(column);
    const std::uint32_t begin = end == 0 ? 0 : ends_[end - 1];
    return std::string_view(texts_).substr(begin, ends_[end] - begin);
}

} // namespace qb::maker
