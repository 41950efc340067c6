// The web control as a component that a container can embed: its ids, and those of its events and properties.
#pragma once

#include "platform/web/Dispatch.h"

namespace qb {

constexpr Guid WebBrowserClassId = "{8856F961-340A-11D0-A96B-00C04FD705A2}";
constexpr Guid DWebBrowserEvents2 = "{34A715A0-6587-11D0-924A-0020AFC7AC4D}";

/// With their arguments; a frame is a WebFrame as an integer. The engine has no cause for the later ones.
enum WebEventId : DispId {
    StatusTextChangeId = 102,  // text
    TitleChangeId = 113,       // title
    BeforeNavigate2Id = 250,   // frame, address, cancel
    NewWindow2Id = 251,        // cancel
    NavigateComplete2Id = 252, // frame, address
    DocumentCompleteId = 259,  // frame, address

    DownloadCompleteId = 104,
    CommandStateChangeId = 105, // command, enabled
    DownloadBeginId = 106,
    ProgressChangeId = 108, // progress, maximum
    PropertyChangeId = 112, // name
    QuitId = 253,
    VisibleId = 254, // this and the rest: on
    ToolBarId = 255,
    MenuBarId = 256,
    StatusBarId = 257,
    FullScreenId = 258,
    TheaterModeId = 260,
};

enum WebPropertyId : DispId { DocumentId = 203, LocationUrlId = 211 };

/// It is also an IWebBrowser2. When a page asks to close its window, the control posts a close message to its
/// own, which the host's filter may drop.
std::unique_ptr<IUnknown> CreateWebBrowserControl();

} // namespace qb
