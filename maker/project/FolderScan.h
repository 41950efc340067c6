// The search of a folder for the files of a project.
#pragma once

#include "maker/project/ProjectList.h"

#include <functional>
#include <set>

namespace qb::maker {

class FolderScan {
public:
    /// The filters hold one extension per line, with its dot. "*.*" includes every file that is not excluded.
    FolderScan(std::string_view includeFilters, std::string_view excludeFilters, bool searchSubFolder);

    /// Asked before each file and folder; false ends the scan.
    std::function<bool()> OnNextEntry = [] { return true; };
    std::function<void(ProjectItem item)> OnFile;

    /// What cannot be listed contributes nothing. Returns the full path of the first index page met, or an
    /// empty text.
    std::string ScanFolder(const std::string& folder) const;

private:
    using Extensions = std::set<std::string>; // with their letter case folded

    static Extensions ListOf(std::string_view filters);
    bool Takes(std::string_view fileName) const;

    Extensions includeList_;
    Extensions excludeList_;
    bool allFiles_;
    bool searchSubFolder_;
};

} // namespace qb::maker
