#include "bench/BookBrowser.h"

#include "common/app/AboutForm.h"
#include "common/app/PassForm.h"
#include "common/protocol/OurNSHandler.h"

namespace qb::bench {

BookBrowser::BookBrowser() : Server(OurNSHandlerClass(MakerPages))
{
    if (!Server.Start({}))
        throw std::runtime_error("Cannot start the page server");
    Pages.Register();
    new maker::TfrmPass(&View);
    new maker::TfrmAbout(&View);
    Pages.OnGetData = std::bind_front(&maker::TfrmView::GetPageStream, &View);
    View.show();
}

} // namespace qb::bench
