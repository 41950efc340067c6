// Books for tests, written by the real writer.
#pragma once

#include "common/package/BookOptions.h"
#include "common/package/Extra.h"

namespace qb::test {

struct Page {
    std::string Name;
    std::string Content;
    std::string Title;
    std::string Password; // none when empty
};

/// An option set without a window. It starts with the defaults and the maker's viewer texts.
class FixedOptions : public maker::BookOptionSet {
public:
    maker::BookOptions Options;
    TLZExtra Extra{.ViewerText = JoinViewStrings(maker::ViewStrings)};
    Bytes Icon;

    FixedOptions& Set(BookFlag flag, bool on = true);
    FixedOptions& Protect(const std::string& password);

    ByteSpan GetExtraData() override { return extraData_ = Extra.Encode(); }
    ByteSpan GetIconStream() const override { return Icon; }

private:
    maker::BookOptions CurrentOptions() const override { return Options; }

    Bytes extraData_;
};

/// The first page is the home page.
Bytes MakePackage(const std::vector<Page>& pages, FixedOptions options = {});
/// The package with the stream of one page spoiled, and the page's checksum made right again, so that only
/// inflating finds the damage. The page must be stored compressed, and the book have no book password.
Bytes WithUninflatablePage(ByteSpan package, int index);
/// Returns the path.
std::string WritePackage(const std::string& path, const std::vector<Page>& pages,
                         const FixedOptions& options = {});

inline const std::string ViewerProgram = QB_BIN_DIR "quillbinder-viewer";
/// The built viewer with a package appended; returns the path.
std::string WriteExecutable(const std::string& path, ByteSpan package);

/// A page with a title and a body.
std::string Html(std::string_view title, std::string_view body = {});
/// Text in UTF-16, after its byte order mark.
std::string Utf16(std::u16string_view text, bool bigEndian = false);

} // namespace qb::test
