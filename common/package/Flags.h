// The flag words of a book and of its entries.
#pragma once

#include <cstdint>

namespace qb {

/// Only the low five bits of `bit` count.
constexpr bool GetBit(std::uint32_t word, unsigned bit)
{
    return (word >> (bit % 32) & 1) != 0;
}

constexpr void SetBit(std::uint32_t& word, unsigned bit, bool on)
{
    const std::uint32_t mask = 1U << (bit % 32);
    word = on ? word | mask : word & ~mask;
}

template <typename Flag>
struct FlagWord {
    std::uint32_t Word = 0;

    constexpr bool Has(Flag flag) const { return GetBit(Word, static_cast<unsigned>(flag)); }
    constexpr void Set(Flag flag, bool on) { SetBit(Word, static_cast<unsigned>(flag), on); }
};

enum class BookFlag {
    DisableCopy = 0,
    PasswordProtect = 1,
    DisableSearch = 2,
    DisablePrint = 3,
    DisablePrintPreview = 4,
    DisablePageSetup = 5,
    DisableSelect = 6,
    DisablePopWnd = 7,
    DisablePopMenu = 8,
    DisableFont = 9,
    DisableContent = 10,
    DisableSave = 11,
    DisableBookMark = 12,
    ShowContent = 13,
    AutoScroll = 14, // set: no automatic scrolling
    ShowMenu = 16,
    ShowToolBar = 17,
    ShowStatus = 18,
    DisableQuery = 25,
    DisableDeCompile = 26,
};
using BookFlags = FlagWord<BookFlag>;

enum class EntryFlag { Compressed = 0, PagePassword = 1, HtmlPage = 2 };
using EntryFlags = FlagWord<EntryFlag>;

} // namespace qb
