// Text in the encodings that pages are written in, read as UTF-8 the way browsers read it.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace qb {

struct EncodingEntry;

/// One of the encodings that browsers know, which reads texts in it as UTF-8. Each text is read from the
/// encoding's first state, and each byte sequence that it does not define becomes U+FFFD, as browsers
/// make it. A value that is cheap to copy, and used by any number of texts at once.
class TextDecoder {
public:
    /// The encoding that a label names, as a page or a server writes it, in any letter case and with blanks
    /// around it. Nothing for a label that browsers do not know.
    static std::optional<TextDecoder> ForLabel(std::string_view label);
    static TextDecoder Utf8();
    static TextDecoder Windows1252();

    /// The encoding's own name, such as "Shift_JIS" for each of its labels.
    std::string_view Name() const;
    /// Whether bytes below 0x80 stand for ASCII wherever they are. UTF-16 and ISO-2022-JP do not: their
    /// tags are found only in what they read as.
    bool ReadsAscii() const;

    /// The whole text. What is returned holds little more memory than its characters.
    std::string Decode(std::string_view bytes) const;
    /// The whole text, handed to `piece` in parts of about `pieceSize` bytes, so that a large text need not
    /// be held at once. A character is never cut between two parts.
    void DecodeInPieces(std::string_view bytes, const std::function<void(std::string_view text)>& piece,
                        std::size_t pieceSize = 1 << 16) const;

    friend bool operator==(const TextDecoder& a, const TextDecoder& b) { return a.entry_ == b.entry_; }

private:
    friend class StreamDecoder;

    explicit TextDecoder(const EncodingEntry& entry) : entry_(&entry) {}

    const EncodingEntry* entry_;
};

/// Reads one text that comes in pieces, such as a file read part by part. A character whose bytes two pieces
/// share is read whole.
class StreamDecoder {
public:
    explicit StreamDecoder(TextDecoder encoding);
    StreamDecoder(StreamDecoder&&) noexcept;
    StreamDecoder& operator=(StreamDecoder&&) noexcept;
    ~StreamDecoder();

    /// Appends to `text` the characters of the text's next bytes, and keeps a character that they leave
    /// incomplete for the next piece.
    void Decode(std::string_view bytes, std::string& text);
    /// Ends the text, with U+FFFD for a character left incomplete; the next piece starts another text.
    void Finish(std::string& text);

private:
    struct State;

    std::unique_ptr<State> state_;
};

/// The encoding of a text that declares none and is not valid UTF-8, as the system's detector judges it from
/// its start. Windows-1252 where it finds none that reads ASCII as ASCII.
TextDecoder DetectedEncoding(std::string_view bytes);

} // namespace qb
