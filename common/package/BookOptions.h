// The options of a book, and the interface through which the rest of the maker asks for them.
#pragma once

#include "common/package/Header.h"
#include "common/text/Consts.h"

namespace qb::maker {

/// An option that becomes a bit of the book's flag word.
struct Switch {
    std::string_view Key; // in the settings file
    BookFlag Flag;
    bool Default;
};

// clang-format off
inline constexpr Switch Switches[] = {
    {"PasswordProtect",     BookFlag::PasswordProtect,     false},
    {"DisableSelect",       BookFlag::DisableSelect,       false},
    {"DisableSave",         BookFlag::DisableSave,         false},
    {"DisableContent",      BookFlag::DisableContent,      false},
    {"DisableBookMark",     BookFlag::DisableBookMark,     false},
    {"DisableCopy",         BookFlag::DisableCopy,         false},
    {"DisableFont",         BookFlag::DisableFont,         false},
    {"DisablePopWnd",       BookFlag::DisablePopWnd,       true},
    {"DisablePopMenu",      BookFlag::DisablePopMenu,      true},
    {"DisablePrint",        BookFlag::DisablePrint,        false},
    {"DisablePrintPreview", BookFlag::DisablePrintPreview, false},
    {"DisablePageSetup",    BookFlag::DisablePageSetup,    false},
    {"DisableSearch",       BookFlag::DisableSearch,       false},
    {"ShowContent",         BookFlag::ShowContent,         true},
    {"AutoScroll",          BookFlag::AutoScroll,          false},
    {"DisableDeCompile",    BookFlag::DisableDeCompile,    true},
    {"DisableQuery",        BookFlag::DisableQuery,        true},
    {"ShowMenu",            BookFlag::ShowMenu,            true},
    {"ShowToolBar",         BookFlag::ShowToolBar,         true},
    {"ShowStatus",          BookFlag::ShowStatus,          true},
};
// clang-format on

constexpr BookFlags DefaultSwitches()
{
    BookFlags flags;
    for (const Switch& option : Switches)
        flags.Set(option.Flag, option.Default);
    return flags;
}

/// The options as the author has chosen them; a new value holds the defaults.
struct BookOptions {
    std::vector<std::string> IncludeFilters{".htm", ".html", ".shtml", ".asp", ".aspx", ".php", ".js", ".txt",
                                            ".css", ".jpg",  ".jpeg",  ".gif", ".png",  ".swf", ".bmp"};
    std::vector<std::string> ExcludeFilters{".exe", ".dll"};
    bool SearchSubFolder = true;
    bool OutputType = true; // an executable book rather than a package
    int CompressLevel = 2;
    std::string Password;
    BookFlags Switches = DefaultSwitches();
    int WndStyle = TWindowInfo::Standard;
    bool FixWindow = false;
    int WndWidth = 750;
    int WndHeight = 600;
    std::string URL = HomeAddress;
};

/// Every getter reads the options as they stand at the moment of the call.
class BookOptionSet {
public:
    virtual ~BookOptionSet() = default;

    // Each entry ended by CR LF.
    std::string GetIncludeFilters() const;
    std::string GetExcludeFilters() const;

    bool GetSearchSubFolder() const { return CurrentOptions().SearchSubFolder; }
    bool GetOutputExe() const { return CurrentOptions().OutputType; }
    int GetCompressLevel() const { return CurrentOptions().CompressLevel; }
    /// Trimmed; empty unless the protection is switched on.
    std::string GetPassword() const;
    BookFlags GetOptionFlags() const;
    TWindowInfo GetWindowInfo() const;
    std::string GetURL() const;

    /// The extra block, built anew. The bytes stay the option set's, and last until the next call.
    virtual ByteSpan GetExtraData() = 0;
    /// The book's icon, as an icon file with one image. The bytes stay the option set's.
    virtual ByteSpan GetIconStream() const = 0;

protected:
    virtual BookOptions CurrentOptions() const = 0;
};

} // namespace qb::maker
