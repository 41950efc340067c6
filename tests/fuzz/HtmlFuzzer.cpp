// Feeds any bytes to the HTML converter, to the reading of a page's title and to the decoders.
#include "common/text/HtmlPage.h"
#include "common/text/HtmlText.h"
#include "platform/system/Bytes.h"
#include "platform/system/Encoding.h"
#include "platform/system/Text.h"

#include <cstdlib>
#include <iterator>

namespace {

/// One of each kind of decoder.
constexpr const char* Labels[] = {"utf-8",   "windows-1252", "shift_jis",      "euc-jp",  "iso-2022-jp",
                                  "gb18030", "gbk",          "big5",           "euc-kr",  "utf-16le",
                                  "koi8-u",  "replacement",  "x-user-defined", "utf-16be"};

/// Any text reads as valid UTF-8, and the same in pieces as whole.
void Decode(std::string_view bytes)
{
    if (bytes.empty())
        return;
    const qb::TextDecoder decoder =
        *qb::TextDecoder::ForLabel(Labels[static_cast<unsigned char>(bytes.front()) % std::size(Labels)]);
    bytes.remove_prefix(1);
    const std::string whole = decoder.Decode(bytes);
    std::string pieces;
    decoder.DecodeInPieces(
        bytes, [&](std::string_view piece) { pieces += piece; }, 5);
    if (!qb::IsValidUtf8(whole) || pieces != whole)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view page = qb::AsText({data, size});
    qb::THtmlText{.DeleteBlankLines = true}.Convert(page);
    // Only line compaction may add anything.
    if (qb::THtmlText{.DeleteBlankLines = false}.Convert(page).size() > size)
        std::abort();
    // A title is always shown as it is stored.
    const std::string title = qb::TitleOfPage(page);
    if (!qb::IsValidUtf8(title) || qb::CharacterCount(title) > 101)
        std::abort();
    Decode(page);
    return 0;
}
