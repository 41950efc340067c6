// The check for a newer version of the maker.
#pragma once

#include "maker/tools/HTTPGet.h"

class QWidget;

namespace qb::maker {

/// Create it with new and forget it: it frees itself once its message or dialog has been closed. A check that
/// is still running when its owner goes is abandoned.
class TUpdate : public QObject {
public:
    explicit TUpdate(QWidget* owner);

private:
    void DoneString(const std::string& text);
    void Failed();

    THTTPGet getter_;
};

} // namespace qb::maker
