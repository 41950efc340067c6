// The project: the files of a book in the order of its directory, with the marks the author has set.
#pragma once

#include "common/package/Filedata.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace qb::maker {

/// An entry with both marks shows the one that was set last.
enum class StateImage { Ordinary, Limited, Home };

struct ProjectItem {
    TLZFiledata Entry;
    std::uint64_t Size = 0;
    int ImageIndex = 0; // in the system's icon list
    StateImage State = StateImage::Ordinary;

    /// The file's name without its folder.
    std::string Caption() const;
};

/// Rows of the list, ascending.
using Selection = std::vector<int>;
/// A rearrangement of the list: for each new position, the row that goes there.
using Order = std::vector<int>;

class ProjectList {
public:
    const ProjectItem& operator[](int row) const { return items_.at(static_cast<std::size_t>(row)); }
    int ItemCount() const { return static_cast<int>(items_.size()); }
    std::uint64_t SumSizes() const;
    const std::string& ItemPath(int row) const { return (*this)[row].Entry.FileName; }
    /// A copy of every entry, as the package writer takes them.
    std::vector<TLZFiledata> Entries() const;

    std::optional<int> HomeListItem() const;
    /// The home page's full path; empty when there is none.
    std::string HomePage() const;

    /// The item of exactly this path, else the first that differs only in letter case.
    std::optional<int> FindItemByPath(std::string_view path) const;
    /// The first caption from row `start` on that equals the text, or with `partial` begins with it, in any
    /// letter case.
    std::optional<int> FindCaption(std::string_view text, int start, bool partial) const;

    void Add(ProjectItem item) { items_.push_back(std::move(item)); }
    void Remove(int first, int count);
    void Clear() { items_.clear(); }
    void Rearrange(const Order& order);

    void SetHomePage(int row);
    void SetPageLimit(int row, const std::string& password);
    void ClearPageLimit(int row);
    void SetTitle(int row, std::string title) { At(row).Entry.Title = std::move(title); }
    /// Renames the file on disk, within its folder and never over another. False when nothing has changed.
    bool Rename(int row, const std::string& caption);

private:
    ProjectItem& At(int row) { return items_.at(static_cast<std::size_t>(row)); }
    template <typename Predicate>
    std::optional<int> FindFrom(int start, Predicate matches) const;

    std::vector<ProjectItem> items_;
};

} // namespace qb::maker
