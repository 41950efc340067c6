// Text in encodings other than UTF-8, read with the system's own converter.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace qb {

/// Reads text of one encoding as UTF-8, any number of texts, each from the encoding's first state. A byte
/// that the encoding does not define there becomes U+FFFD. UTF-8 is made valid as browsers make it, and
/// Windows-1252 read as browsers read it, with the system's converter used for neither.
class TextDecoder {
public:
    /// Nothing when the system does not know the encoding.
    static std::optional<TextDecoder> Open(std::string_view encoding);

    /// Whether ASCII reads as ASCII. An encoding that does not cannot have been declared in a text that
    /// was read as ASCII to find the declaration.
    bool ReadsAscii() const;
    std::string Decode(std::string_view bytes) const;

    struct Converter;

private:
    enum class Kind { Utf8, Windows1252, Utf16LE, Utf16BE, System };

    TextDecoder(Kind kind, std::shared_ptr<const Converter> converter)
        : kind_(kind), converter_(std::move(converter))
    {}

    Kind kind_;
    /// The thread's one converter of the encoding.
    std::shared_ptr<const Converter> converter_;
};

} // namespace qb
