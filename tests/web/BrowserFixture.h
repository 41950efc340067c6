// The maker's browser control in a window of its own, showing a served site.
#pragma once

#include "common/app/MyWebBrowser.h"
#include "common/protocol/Address.h"
#include "tests/support/Books.h"
#include "tests/support/Desktop.h"
#include "tests/support/Wait.h"
#include "tests/support/Widgets.h"
#include "tests/web/ServedSite.h"

#include <QMainWindow>

#include <gmock/gmock.h>

namespace qb::test {

class BrowserFixture : public testing::Test {
protected:
    BrowserFixture()
    {
        Frame.setCentralWidget(Web);
        Frame.resize(640, 400);
        Frame.show();
        Web->OnTitleChange = [this](const std::string& title) { Title = title; };
    }

    /// These two return when the page is complete.
    void Open(const std::string& address)
    {
        Web->NavigateWithMethod(address);
        ASSERT_TRUE(WaitUntil([&] { return !Web->Busy(); })) << address;
    }
    void Show(const std::string& page)
    {
        Site.Files["page.htm"] = page;
        Open(AddressOfEntry("page.htm"));
    }

    bool Arrives(const std::string& name)
    {
        return WaitUntil(
            [&] { return Web->LocationURL() == std::string(BookPrefix) + name && !Web->Busy(); });
    }

    std::string Value(const std::string& script) { return Evaluate(Frame, script); }
    bool Becomes(const std::string& script, const std::string& value)
    {
        return WaitUntil([&] { return Value(script) == value; });
    }
    std::string Text() { return Value("document.body.innerText.trim()"); }

    QtApplication& Application = NeedQtApplication();
    ServedSite Site;
    std::string Title;
    QMainWindow Frame;
    maker::TMyWebBrowser* Web = new maker::TMyWebBrowser;
};

} // namespace qb::test
