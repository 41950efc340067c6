// Text in encodings other than UTF-8, read with the system's own converter.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace qb {

/// Reads text of one encoding as UTF-8. It is opened once and reads any number of texts, each from the
/// encoding's first state. A byte that the encoding does not define there becomes U+FFFD. UTF-8 is made
/// valid as browsers make it, and Windows-1252 read as browsers read it, with the system's converter
/// used for neither.
class TextDecoder {
public:
    /// Nothing when the system does not know the encoding.
    static std::optional<TextDecoder> Open(std::string_view encoding);

    /// Whether ASCII reads as ASCII. An encoding that does not cannot have been declared in a text that
    /// was read as ASCII to find the declaration.
    bool ReadsAscii() const;
    std::string Decode(std::string_view bytes) const;

private:
    enum class Kind { Utf8, Windows1252, System };
    struct Closer {
        void operator()(void* converter) const;
    };

    TextDecoder(Kind kind, void* converter) : kind_(kind), converter_(converter) {}

    Kind kind_;
    std::unique_ptr<void, Closer> converter_;
};

} // namespace qb
