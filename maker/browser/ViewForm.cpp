#include "maker/browser/ViewForm.h"

namespace qb::maker {

TfrmView::TfrmView()
{
    setObjectName("frmView");
    frmView = this;
}

Bytes TfrmView::GetPageStream(const std::string&)
{
    return {};
}

void TfrmView::PostOpenParam() {}

} // namespace qb::maker
