// The passes that cut a page down to its text. They parse nothing: markers are matched exactly as written.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace qb {

/// Removes everything from each start marker to the next end marker, and on through the next `stop` unless
/// the end marker ends with it; the end marker is looked for from the start marker itself. A block that is
/// never closed takes the rest of the text. The text may come a piece at a time: what is kept is appended,
/// but for the few bytes that may still begin a marker with the next piece.
class BlockStripper {
public:
    /// A block ends at `otherEnd` too, where it comes first, looked for after the start marker.
    BlockStripper(std::string_view startMarker, std::string_view endMarker, char stop,
                  std::string_view otherEnd = {});

    void Write(std::string_view text, std::string& kept);
    /// The end of the text.
    void Finish(std::string& kept);
    /// Whether Write would keep all of the text, and change nothing.
    bool KeepsAll(std::string_view text) const;

private:
    enum class State { Outside, InBlock, ToStop };

    std::string_view start_, end_, otherEnd_;
    char stop_;
    State state_ = State::Outside;
    /// Of the start marker, how many bytes still lead the text, before which `otherEnd_` is not looked for.
    std::size_t startLeft_ = 0;
    /// The end of the last piece, which may begin the marker that is looked for.
    std::string held_;
    std::string joined_;
};

/// The six passes below, in their order, over a text that comes a piece at a time.
class MarkupStripper {
public:
    /// With `asBrowsers`, a comment also ends at "--!>", as browsers end one; the passes below match their
    /// markers only as written.
    explicit MarkupStripper(bool asBrowsers = false);

    void Write(std::string_view text, std::string& kept);
    void Finish(std::string& kept);

private:
    std::vector<BlockStripper> passes_;
    std::array<std::string, 2> between_;
};

std::string StripBlocks(std::string_view text, std::string_view startMarker, std::string_view endMarker,
                        char stop);

std::string StripScripts(std::string_view text);
std::string StripStyles(std::string_view text);
std::string StripTitle(std::string_view text);
std::string StripXml(std::string_view text);
std::string StripComments(std::string_view text);
std::string StripTags(std::string_view text);
/// All six, in the order above.
std::string StripMarkup(std::string_view text);

/// The lines that are not blank, each ended by CR LF. A zero byte ends the text.
std::string CompactLines(std::string_view text);

} // namespace qb
