// The maker from its start to its end, in either of its modes: the editor, or with the switch "v" the book
// browser.
#pragma once

#include "common/app/Zov.h"
#include "common/protocol/Protocol.h"

#include <QWidget>

#include <memory>

namespace qb::maker {

/// Lives inside the application object's life.
class MakerProgram {
public:
    MakerProgram(const std::string& programFile, CommandLine arguments);
    /// The forms write their settings as they go.
    ~MakerProgram();

    /// Creates the forms and shows the main window; the caller then runs the message loop. False when the
    /// command line asked only for the COM server's record to be written or removed.
    [[nodiscard]] bool Start();

private:
    void StartBrowser();
    void StartEditor();
    void ServePagesOfBrowser();
    template <typename Form, typename... Owner>
    void CreateForm(Owner... owner);

    ZovUnit zov_;
    ComServer server_;
    std::optional<TProtocol> protocol_;
    std::vector<std::unique_ptr<QWidget>> forms_;
    bool editing_ = false;
};

} // namespace qb::maker
