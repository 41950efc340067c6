// The process's link between the "zov" scheme and the window that owns the open book. A program begins with
//
//     ComServer server(OurNSHandlerClass(ViewerPages)); // or MakerPages
//     if (!server.Start(arguments))
//         return 0;
//     TProtocol protocol;
#pragma once

#include "common/protocol/OurNSHandler.h"

namespace qb {

/// Gives the whole page, or null or no bytes when there is none. `path` is the address behind BookPrefix,
/// still encoded and with its query and fragment: see EntryOfPath. The handler may show a modal prompt; it is
/// not called again meanwhile.
using TGetDataEvent = std::function<SharedBytes(const std::string& path)>;

class TProtocol {
public:
    /// Becomes `Protocol`.
    TProtocol();
    TProtocol(const TProtocol&) = delete;
    TProtocol& operator=(const TProtocol&) = delete;
    ~TProtocol();

    /// Serves the scheme in this process, with the handler class that the COM server has made known.
    void Register();
    void Unregister();

    /// Null when there is no page; an empty page counts as none.
    SharedBytes GetData(const std::string& path) const;

    TGetDataEvent OnGetData;

private:
    bool registered_ = false;
};

/// The one protocol object; null while there is none.
extern TProtocol* Protocol;

} // namespace qb
