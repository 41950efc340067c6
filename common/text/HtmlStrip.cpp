#include "common/text/HtmlStrip.h"

#include "common/text/Search.h"
#include "platform/system/Text.h"

#include <algorithm>

namespace qb {
namespace {

/// The size of the text when there is no marker.
std::size_t Find(std::string_view text, std::string_view marker)
{
    // Tags are the bulk of a page, and their markers are one byte.
    if (marker.size() == 1)
        return std::min(text.find(marker.front()), text.size());
    const std::ptrdiff_t at = SearchBuffer(text, marker, true);
    return at < 0 ? text.size() : static_cast<std::size_t>(at);
}

/// How many bytes at the end of the text begin the marker, without being all of it.
std::size_t MarkerStartAtEnd(std::string_view text, std::string_view marker)
{
    for (std::size_t length = std::min(text.size(), marker.size() - 1); length > 0; --length) {
        if (text.ends_with(marker.substr(0, length)))
            return length;
    }
    return 0;
}

struct Markers {
    std::string_view Start, End;
};

constexpr Markers Passes[] = {
    {"<script", "</script"}, {"<style", "</style"}, {"<title", "</title"},
    {"<xml", "</xml"},       {"<!--", "-->"},       {"<", ">"},
};

} // namespace

BlockStripper::BlockStripper(std::string_view startMarker, std::string_view endMarker, char stop,
                             std::string_view otherEnd)
    : start_(startMarker), end_(endMarker), otherEnd_(otherEnd), stop_(stop)
{}

void BlockStripper::Write(std::string_view text, std::string& kept)
{
    std::string_view rest = text;
    if (!held_.empty()) {
        joined_.assign(held_).append(text);
        held_.clear();
        rest = joined_;
    }
    while (!rest.empty()) {
        switch (state_) {
        case State::Outside: {
            const std::size_t start = Find(rest, start_);
            if (start == rest.size()) {
                const std::size_t held = MarkerStartAtEnd(rest, start_);
                kept.append(rest.substr(0, rest.size() - held));
                held_.assign(rest.substr(rest.size() - held));
                return;
            }
            kept.append(rest.substr(0, start));
            rest.remove_prefix(start);
            state_ = State::InBlock;
            startLeft_ = start_.size();
            break;
        }
        case State::InBlock: {
            std::size_t end = Find(rest, end_);
            std::string_view marker = end_;
            if (!otherEnd_.empty()) {
                const std::size_t from = std::min(startLeft_, rest.size());
                if (const std::size_t other = from + Find(rest.substr(from), otherEnd_); other < end) {
                    end = other;
                    marker = otherEnd_;
                }
            }
            if (end == rest.size()) {
                const std::size_t held =
                    std::max(MarkerStartAtEnd(rest, end_),
                             otherEnd_.empty() ? std::size_t{0} : MarkerStartAtEnd(rest, otherEnd_));
                startLeft_ -= std::min(startLeft_, rest.size() - held);
                held_.assign(rest.substr(rest.size() - held));
                return;
            }
            rest.remove_prefix(end + marker.size());
            state_ = marker.back() == stop_ ? State::Outside : State::ToStop;
            break;
        }
        case State::ToStop: {
            const std::size_t stop = rest.find(stop_);
            if (stop == std::string_view::npos)
                return;
            rest.remove_prefix(stop + 1);
            state_ = State::Outside;
            break;
        }
        }
    }
}

void BlockStripper::Finish(std::string& kept)
{
    if (state_ == State::Outside)
        kept.append(held_);
    held_.clear();
    state_ = State::Outside;
}

MarkupStripper::MarkupStripper(bool asBrowsers)
{
    passes_.reserve(std::size(Passes));
    for (const auto& [start, end] : Passes)
        passes_.emplace_back(start, end, '>', asBrowsers && start == "<!--" ? "--!>" : "");
}

bool BlockStripper::KeepsAll(std::string_view text) const
{
    return state_ == State::Outside && held_.empty() && Find(text, start_) == text.size() &&
           MarkerStartAtEnd(text, start_) == 0;
}

void MarkupStripper::Write(std::string_view text, std::string& kept)
{
    // The text is in the other buffer from the one written.
    std::size_t buffer = 0;
    for (std::size_t pass = 0; pass < passes_.size(); ++pass) {
        const bool last = pass + 1 == passes_.size();
        // Most pages hold scripts, styles and the like only at their start.
        if (!last && passes_[pass].KeepsAll(text))
            continue;
        std::string& into = last ? kept : between_[buffer];
        if (!last) {
            into.clear();
            into.reserve(text.size());
            buffer ^= 1;
        }
        passes_[pass].Write(text, into);
        text = into;
    }
}

void MarkupStripper::Finish(std::string& kept)
{
    // What each pass held back goes through the passes after it.
    std::string carried;
    for (std::size_t pass = 0; pass < passes_.size(); ++pass) {
        std::string left;
        passes_[pass].Write(carried, left);
        passes_[pass].Finish(left);
        carried = std::move(left);
    }
    kept.append(carried);
}

std::string StripBlocks(std::string_view text, std::string_view startMarker, std::string_view endMarker,
                        char stop)
{
    if (text.empty() || startMarker.empty() || endMarker.empty())
        return {};
    std::string kept;
    kept.reserve(text.size());
    BlockStripper stripper(startMarker, endMarker, stop);
    stripper.Write(text, kept);
    stripper.Finish(kept);
    return kept;
}

std::string StripScripts(std::string_view text)
{
    return StripBlocks(text, "<script", "</script", '>');
}

std::string StripStyles(std::string_view text)
{
    return StripBlocks(text, "<style", "</style", '>');
}

std::string StripTitle(std::string_view text)
{
    return StripBlocks(text, "<title", "</title", '>');
}

std::string StripXml(std::string_view text)
{
    return StripBlocks(text, "<xml", "</xml", '>');
}

std::string StripComments(std::string_view text)
{
    return StripBlocks(text, "<!--", "-->", '>');
}

std::string StripTags(std::string_view text)
{
    return StripBlocks(text, "<", ">", '>');
}

std::string StripMarkup(std::string_view text)
{
    std::string kept;
    kept.reserve(text.size());
    MarkupStripper stripper;
    stripper.Write(text, kept);
    stripper.Finish(kept);
    return kept;
}

std::string CompactLines(std::string_view text)
{
    std::string compact;
    compact.reserve(text.size());
    // Blank lines go anyway, so CR and LF can each end a line, and looking for one byte at a time is fast.
    for (text = text.substr(0, text.find('\0')); !text.empty();) {
        for (std::string_view lines = TakeUntil(text, "\n"); !lines.empty();) {
            const std::string_view line = TakeUntil(lines, "\r");
            if (std::ranges::any_of(line, [](unsigned char c) { return c > ' '; }))
                compact.append(line).append("\r\n");
        }
    }
    return compact;
}

} // namespace qb
