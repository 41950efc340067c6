// The base of the pages of the options window: a column of controls that shows some of the settings.
#pragma once

#include "common/app/Components.h"
#include "maker/options/OptionSettings.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>

namespace qb::maker {

/// A check box that stands for a bit of the flag word.
struct SwitchBox {
    const char* Name;
    const char* Caption;
    BookFlag Flag;
};

class OptionPage : public QFrame {
public:
    /// Sets the page's controls from its share of the settings.
    virtual void Load(const OptionSettings& settings);
    /// The reverse.
    virtual void Store(OptionSettings& settings) const;

protected:
    static constexpr int Indent = 20;

    OptionPage(QWidget* notebook, const char* name);

    // These add a row to the column.
    void AddTitle(const char* name, const char* caption);
    QLabel* AddText(const char* name, const char* caption = "");
    /// Load and Store see to it.
    QCheckBox* AddSwitch(const SwitchBox& design, int indent = 0);
    /// Side by side, from the left. Spare room goes to `stretched`, or else stays at the right.
    void AddRow(std::initializer_list<QWidget*> controls, int indent = 0, QWidget* stretched = nullptr);
    void AddGap();

    QVBoxLayout* const column_;

private:
    std::vector<std::pair<BookFlag, QCheckBox*>> switches_;
};

/// A label whose text wraps.
QLabel* AddParagraph(QWidget* parent, const char* name, const char* caption);
QGroupBox* AddGroup(QWidget* parent, const char* name, const char* caption);
/// Keeps `control` enabled exactly while the check mark of `button` equals `checked`.
void EnableWhile(QWidget* control, QAbstractButton* button, bool checked = true);

} // namespace qb::maker
