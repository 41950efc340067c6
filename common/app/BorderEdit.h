// The single-line edit of the maker's dialogs: plain under visual themes, flat without them.
#pragma once

#include <QLineEdit>

#include <functional>

namespace qb::maker {

class TBorderEdit : public QLineEdit {
public:
    explicit TBorderEdit(QWidget* parent);

    std::function<void()> OnClick;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

/// Makes an edit show "*" for every character.
void MaskAsPassword(QLineEdit& edit);

} // namespace qb::maker
