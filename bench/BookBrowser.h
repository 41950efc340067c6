// The maker's book browser in the benchmark's own process, on a display of its own, serving its book's pages.
#pragma once

#include "common/app/Zov.h"
#include "common/protocol/Protocol.h"
#include "maker/browser/ViewForm.h"
#include "platform/windows/qt/QtApplication.h"
#include "tests/support/Desktop.h"
#include "tests/support/Files.h"

namespace qb::bench {

struct BookBrowser {
    BookBrowser();

    const test::TempFolder Folder;
    const test::Desktop Display;
    const QtApplication Application;
    maker::ZovUnit Unit{Folder / "quillbinder"};
    ComServer Server;
    TProtocol Pages;
    /// Shown, with no book.
    maker::TfrmView View;
};

} // namespace qb::bench
