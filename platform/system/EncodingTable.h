// The encodings that browsers know, with the labels that name them and the system's converter of each.
#pragma once

#include <span>
#include <string_view>

namespace qb {

/// How the bytes of an encoding become characters.
enum class Reading : unsigned char {
    /// By the system's converter.
    Converter,
    /// As UTF-8, which most text already is.
    Utf8,
    /// Not at all: a text in one of these encodings, which a page may name to hide from filters, reads as a
    /// single U+FFFD.
    Replacement,
    /// A byte above 0x7F stands for the character 0xF780 above it, so that scripts get their bytes back.
    UserDefined,
};

struct EncodingEntry {
    std::string_view Name;
    Reading Read;
    /// The system's converter that reads as the engine does, where `Read` is Converter or Utf8.
    const char* Converter;
    bool ReadsAscii;
    /// Every label, in small letters, apart by spaces.
    std::string_view Labels;
    /// Whether the ASCII bytes of a broken sequence are read again, which the system's converter of GB18030
    /// does not do and the engine does; other encodings the engine reads just as their converters do.
    bool RereadsAscii = false;
};

/// Every encoding that browsers know, once.
std::span<const EncodingEntry> KnownEncodings();

/// Nothing for a label that names no encoding; `label` is in small letters, without blanks around it.
const EncodingEntry* EncodingOfLabel(std::string_view label);

} // namespace qb
