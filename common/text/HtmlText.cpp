#include "common/text/HtmlText.h"

#include "common/text/HtmlStrip.h"
#include "platform/system/File.h"
#include "platform/system/Text.h"

#include <algorithm>

namespace qb {

std::string THtmlText::Convert(std::string_view page) const
{
    std::string text = StripMarkup(page);
    if (DeleteBlankLines)
        text = CompactLines(text);
    return DecodeEntities(text);
}

THtmlText::Result THtmlText::ConvertFile(const std::string& source, const std::string& target) const
{
    std::optional<FileReader> input;
    std::optional<FileReplacement> output;
    try {
        input.emplace(source);
        if (FileIdOf(target) == input->Id())
            return CannotCreate;
        output.emplace(target);
    } catch (const FileError&) {
        return input ? CannotCreate : CannotOpen;
    }

    output->Write(AsBytes(Convert(AsText(input->ReadAll()))));
    output->Commit();
    return Converted;
}

std::string THtmlText::DecodeEntities(std::string_view text)
{
    struct Entity {
        std::string_view Name;
        char Character;
    };
    // No replacement can become part of another name, so one pass does for all. Last: any other ampersand.
    constexpr Entity Entities[] = {
        {"&nbsp;", ' '}, {"&gt;", '>'}, {"&lt;", '<'}, {"&quot;", '"'}, {"&", '&'}};

    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t at = 0; (at = text.find('&')) != std::string_view::npos;) {
        const std::string start = LowerAscii(text.substr(at, 6));
        const Entity* entity =
            std::ranges::find_if(Entities, [&](const Entity& e) { return start.starts_with(e.Name); });
        decoded.append(text.substr(0, at)).push_back(entity->Character);
        text.remove_prefix(at + entity->Name.size());
    }
    return decoded.append(text);
}

} // namespace qb
