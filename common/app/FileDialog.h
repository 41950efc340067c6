// The dialogs that ask for a file to open or for a name to save under.
#pragma once

#include <functional>
#include <string>
#include <vector>

class QFileDialog;
class QWidget;

namespace qb::maker {

struct TFileDialog {
    enum class Kind { Open, OpenSeveral, Save };

    Kind Purpose = Kind::Open;
    std::string InitialDir;
    /// Descriptions and patterns in turn, between bars: "Pages|*.htm;*.html|All|*.*".
    std::string Filter;
    /// Before: the name to propose. After: the full path that was chosen, the first of several.
    std::string FileName;
    /// After: the filter that was in use, from 1.
    int FilterIndex = 1;
    std::vector<std::string> Files;
    /// Lets a caller add to the dialog, a preview for example, before it is shown.
    std::function<void(QFileDialog&)> OnPrepare;

    /// False when cancelled. A save dialog does not ask before an existing name is chosen.
    bool Execute(QWidget* owner);
};

} // namespace qb::maker
