// What can be wrong between a book and its format, in either direction.
#pragma once

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

namespace qb {

/// The bytes of a book contradict each other.
class CorruptBook : public std::runtime_error {
public:
    CorruptBook() : std::runtime_error("The book is corrupt") {}
};

/// Something does not fit into the field that the format has for it.
class TooLargeForBook : public std::runtime_error {
public:
    TooLargeForBook(std::string_view what, std::uint64_t limit)
        : std::runtime_error(std::string(what) + " is too large for a book: the limit is " +
                             std::to_string(limit) + " bytes.")
    {}
};

/// A size as the value of a field; `what` names it for the error.
template <typename Field>
Field ToField(std::uint64_t size, std::string_view what)
{
    if (size > std::numeric_limits<Field>::max())
        throw TooLargeForBook(what, std::numeric_limits<Field>::max());
    return static_cast<Field>(size);
}

} // namespace qb
