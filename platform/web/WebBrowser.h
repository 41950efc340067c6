// What the web control can be told and asked, and what it asks of its host.
#pragma once

#include "platform/web/Component.h"

#include <cstdint>
#include <optional>

namespace qb {

/// Only the first two flags change anything. The engine keeps the files it was served in memory (nothing on
/// disk), and a load takes them from there whatever its flags say. That is always what the book holds: a
/// book's files never change under their addresses, and the engine starts afresh for another book. The
/// control never searches.
enum NavigateFlag : int {
    NavOpenInNewWindow = 1,
    NavNoHistory = 2, // the page replaces the current entry of the travel list
    NavNoReadFromCache = 4,
    NavNoWriteToCache = 8,
    NavAllowAutosearch = 16,
    NavBrowserBar = 32,
};

enum class OleCommand {
    Print = 6,
    PrintPreview = 7,
    PageSetup = 8,
    Properties = 10,
    Copy = 12,
    SelectAll = 17,
    Zoom = 19, // takes the text size, 0 (smallest) to 4 (largest), which lasts across pages
};
enum class CommandStatus { Supported = 1, Available = 3 };

/// What the control does by itself, when a key, a mouse button, the wheel, a pinch, its own context menu or a
/// page's script asks.
enum class OwnCommand {
    Back,
    Forward,
    Refresh,
    Stop,
    Find,
    Print,
    SelectAll,
    Copy, // also the X selection that a middle click pastes, and a drag out of the page
    Cut,
    Save,
    ZoomIn,
    ZoomOut,
    ZoomReset,   // to the middle text size
    OpenWindow,  // a link, from the context menu, in a window of its own
    ViewSource,  // in a window of its own
    PageSetup,   // from the print preview, whose Print button is Print
    ContextMenu, // the control's own
};

class OwnCommands {
public:
    constexpr bool Has(OwnCommand command) const { return (bits_ >> static_cast<int>(command) & 1) != 0; }
    constexpr OwnCommands& Add(OwnCommand command)
    {
        bits_ |= 1U << static_cast<int>(command);
        return *this;
    }

private:
    std::uint32_t bits_ = 0;
};
enum class DocumentCommand { Find = 1, InternetOptions = 3 };

/// The frame that an event is about. An inner frame reports its navigation and its document together, once it
/// has loaded, and so between the two reports of the page around it.
enum class WebFrame { Top, Inner };

/// The page in the top frame. It may be kept: once the page is gone it measures 0 and does nothing.
class IHtmlDocument : public virtual IUnknown {
public:
    // In the page's own pixels. These never wait for the page and run no message loop: they give what it last
    // reported, which it does before it is complete and with the next picture it draws after any change.
    virtual int ScrollTop() const = 0;
    virtual int ScrollHeight() const = 0;
    virtual int ClientHeight() const = 0;
    virtual void SetScrollTop(int top) = 0;

    virtual void Exec(DocumentCommand command) = 0;
};

/// No call waits for a page to load or for the user: one that opens a dialog returns while that is still up.
class IWebBrowser2 : public virtual IUnknown {
public:
    /// `address` is a URL, or the full path of a file. Throws EOleError for anything else.
    virtual void Navigate(const std::string& address, int flags) = 0;
    virtual void GoBack() = 0;
    virtual void GoForward() = 0;
    virtual void Refresh() = 0;
    virtual void Stop() = 0;

    /// From Navigate until the top frame's document-complete event has been handled.
    virtual bool Busy() const = 0;
    /// The address of the page shown, percent-encoded, with its query and fragment.
    virtual std::string LocationURL() const = 0;
    /// Null until a page is shown.
    virtual std::shared_ptr<IHtmlDocument> Document() const = 0;

    virtual CommandStatus QueryStatusWB(OleCommand command) const = 0;
    virtual void ExecWB(OleCommand command, std::optional<int> input = {}) = 0;
};

class IDocHostUIHandler : public virtual IUnknown {
public:
    /// At a point of the screen. False lets the control show its own menu.
    virtual HResult ShowContextMenu(int x, int y) = 0;
    /// The control is asked for a command that is not banned. `textSize` is the size that a zoom leads to,
    /// and otherwise the present one. Ok when the host has run its own command for it, or refuses it; False
    /// lets the control carry it out.
    virtual HResult TranslateAccelerator(OwnCommand command, int textSize) = 0;
    /// What the control may not do by itself in any way; its own context menu leaves these out. A window that
    /// one of its pages opens takes the bans of the moment, and keeps them.
    virtual OwnCommands Bans() = 0;
};

// For every web control of the process.
/// Forgets the cached files and the cookies.
void ClearUrlCache();
/// Forgets which links were visited. The travel lists stay as they are.
void ClearUrlHistory();

} // namespace qb
