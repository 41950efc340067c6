// The addresses of the "zov" scheme, and the way between them and a book's entries.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace qb {

constexpr std::string_view ZovScheme = "zov";
constexpr std::string_view BookPrefix = "zov://qbk/";
constexpr std::string_view ResourcePrefix = "zov://res/";

// In any letter case.
bool IsBookAddress(std::string_view address);
bool IsResourceAddress(std::string_view address);

/// Percent-encodes the name, so that any name leads back to its entry.
std::string AddressOfEntry(std::string_view name);

/// A book's index of an entry name, -1 for none. It is asked for the empty name too: the home page.
using IndexOfName = std::function<int(const std::string& name)>;

/// The entry meant by `path`, the part of an address behind BookPrefix as the page event gets it; -1 for
/// none. Query, fragment and the separators at either end are dropped. The decoded name is looked for first,
/// then the name as it came; where neither is an entry, each again with every run of separators inside it
/// made one.
int EntryOfPath(std::string_view path, const IndexOfName& indexOf);
/// The same for a whole address; -1 for one outside the book.
int EntryOfAddress(std::string_view address, const IndexOfName& indexOf);

} // namespace qb
