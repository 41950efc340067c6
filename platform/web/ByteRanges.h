// What a web server serves of a file for a request's Range header.
#pragma once

#include <cstdint>
#include <string_view>

namespace qb {

/// From the first byte to the last, both included.
struct ByteRange {
    std::uint64_t First = 0;
    std::uint64_t Last = 0;

    bool operator==(const ByteRange&) const = default;
};

struct RangeAnswer {
    enum Kind {
        WholeFile, // also for several ranges: the engine serves none of them apart
        OnePart,   // one range, cut to the file
        NoPart,    // ranges of which none lies in the file, which a server answers with 416
    };
    Kind Served = WholeFile;
    ByteRange Part;

    bool operator==(const RangeAnswer&) const = default;
};

/// For a file of `size` bytes and a Range header, empty when there is none. The header is read as the web
/// engine reads it, blanks and a "+" included, so that every range which the engine takes is judged here.
/// Anything that is no set of byte ranges asks for the whole file.
RangeAnswer AnswerToRange(std::string_view header, std::uint64_t size);

} // namespace qb
