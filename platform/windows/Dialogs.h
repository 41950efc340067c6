// The system's message box and folder browser. Every text is shown as plain text.
#pragma once

#include <optional>
#include <string>

namespace qb {

class Window;

enum class BoxIcon { None = 0, Error = 0x10, Question = 0x20, Warning = 0x30, Information = 0x40 };
enum class BoxButtons { Ok, YesNo };
enum class BoxAnswer { Ok = 1, Yes = 6, No = 7 };

struct BoxRequest {
    std::string Caption;
    std::string Text;
    BoxIcon Icon = BoxIcon::None;
    BoxButtons Buttons = BoxButtons::Ok;
};

struct FolderRequest {
    std::string Title;       // the prompt above the folder tree
    std::string StartFolder; // one that does not exist leaves the browser's own choice
    bool ShowFiles = false;
    bool CentreOnScreen = false;
};

// Both are modal for the whole program. Without an owner they belong to the active window.
BoxAnswer MessageBox(const BoxRequest& request, Window* owner = nullptr);
/// Only an existing folder can be confirmed; nothing when the user cancels.
std::optional<std::string> BrowseFolder(const FolderRequest& request, Window* owner = nullptr);

} // namespace qb
