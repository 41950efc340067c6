#include "maker/project/FolderScan.h"

#include "common/text/HtmlPage.h"
#include "platform/system/Folder.h"
#include "platform/system/Path.h"
#include "platform/system/Text.h"
#include "platform/windows/SystemIcons.h"

namespace qb::maker {
namespace {

bool IsIndexPage(std::string_view fileName)
{
    return SameText(fileName, "index.htm") || SameText(fileName, "index.html");
}

HtmlTitle TitleIfReadable(const std::string& path)
{
    try {
        return GetHtmlTitle(path);
    } catch (const FileError&) {
        return {.IsHtml = true};
    }
}

ProjectItem MakeFileItem(const std::string& fullPath, std::string_view relativePath, std::uint64_t size)
{
    auto [isHtml, title] = TitleIfReadable(fullPath);
    return {.Entry = {.Name = WithForwardSlashes(relativePath),
                      .Title = std::move(title),
                      .FileName = fullPath,
                      .IsHtml = isHtml},
            .Size = size,
            .ImageIndex = ShellIconIndex(fullPath)};
}

} // namespace

FolderScan::FolderScan(std::string_view includeFilters, std::string_view excludeFilters, bool searchSubFolder)
    : includeList_(ListOf(includeFilters)),
      excludeList_(ListOf(excludeFilters)),
      allFiles_(includeList_.contains("*.*")),
      searchSubFolder_(searchSubFolder)
{}

FolderScan::Extensions FolderScan::ListOf(std::string_view filters)
{
    Extensions list;
    for (const std::string_view line : SplitLines(filters))
        if (!line.empty())
            list.insert(FoldCase(line));
    return list;
}

bool FolderScan::Takes(std::string_view fileName) const
{
    const std::string extension = FoldCase(ExtensionOf(fileName));
    return !excludeList_.contains(extension) && (allFiles_ || includeList_.contains(extension));
}

std::string FolderScan::ScanFolder(const std::string& folder) const
{
    const std::string root = WithTrailingSlash(folder);
    std::string indexFile;
    WalkFolder(root, searchSubFolder_, [&](const std::string& relativePath, const FolderEntry& entry) {
        if (!OnNextEntry())
            return false;
        if (!entry.IsFolder && Takes(entry.Name)) {
            if (indexFile.empty() && IsIndexPage(entry.Name))
                indexFile = root + relativePath;
            OnFile(MakeFileItem(root + relativePath, relativePath, entry.Size));
        }
        return true;
    });
    return indexFile;
}

} // namespace qb::maker
