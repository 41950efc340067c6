// The passes that cut a page down to its text. They parse nothing: markers are matched exactly as written.
#pragma once

#include <string>

namespace qb {

/// Removes everything from each start marker to the next end marker, and on through the next `stop` unless
/// the end marker ends with it. A block that is never closed takes the rest of the text.
std::string StripBlocks(std::string text, std::string_view startMarker, std::string_view endMarker,
                        char stop);

std::string StripScripts(std::string text);
std::string StripStyles(std::string text);
std::string StripTitle(std::string text);
std::string StripXml(std::string text);
std::string StripComments(std::string text);
std::string StripTags(std::string text);
/// All six, in the order above.
std::string StripMarkup(std::string text);

/// The lines that are not blank, each ended by CR LF. A zero byte ends the text.
std::string CompactLines(std::string_view text);

} // namespace qb
