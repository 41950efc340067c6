// The folder picker of the maker's windows.
#pragma once

#include <set>
#include <string>

namespace qb::maker {

/// Only odBrowseIncludeFiles changes a browser that knows nothing but the file system.
enum TOpenDirOption {
    odBrowseForComputer,
    odBrowseForPrinter,
    odDontGoBelowDomain,
    odOnlyFileSystemAncestors,
    odOnlySystemDirs,
    odStatusText,
    odBrowseIncludeFiles,
};

class TOpenDirDialog {
public:
    std::string Title;
    std::set<TOpenDirOption> Options;
    bool DesktopCenter = true;

    /// The folder to start at.
    void SetPath(std::string_view folder);
    /// The folder that was confirmed last; empty before the first.
    const std::string& Path() const { return result_; }

    /// False when cancelled.
    bool Execute();

private:
    std::string startFolder_;
    std::string result_;
};

} // namespace qb::maker
