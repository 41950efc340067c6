#include "tests/maker/Sites.h"

#include "platform/system/Folder.h"
#include "tests/support/Books.h"

#include <filesystem>

namespace qb::test {

FileTree SmallSite()
{
    return {{"apple.htm", Html("Zebra", std::string(3000, 'a'))},
            {"berry.htm", Html("Yak")},
            {"index.html", Html("Home", "Welcome")},
            {"notes.txt", "notes"},
            {"sub dir/chérry.htm", Html("Ant", std::string(500, 'c'))}};
}

std::string WriteLargeSite(const std::string& folder, int levels, std::string_view page)
{
    const auto level = [&](int number) { return folder + "/.level" + std::to_string(number); };
    WriteText(folder + "/index.htm", Html("Large"));
    WriteText(level(0) + "/page.htm", Html("Page", page));
    for (int number = 1; number <= levels; ++number) {
        const std::string parent = number < levels ? level(number) : folder;
        CreateFolders(parent);
        for (char name = '0'; name <= '9'; ++name)
            std::filesystem::create_directory_symlink(level(number - 1), parent + '/' + name);
    }
    return folder;
}

OpenedBook::OpenedBook(const std::string& path, std::vector<std::string> passwords)
{
    KnownPasswords = std::move(passwords);
    if (!Open(ReadFile(path)))
        throw std::runtime_error(path + " is no book");
}

std::vector<std::string> OpenedBook::Names() const
{
    std::vector<std::string> names;
    for (const TLZItem& item : Items())
        names.emplace_back(item.Name);
    return names;
}

FileTree OpenedBook::Pages()
{
    FileTree pages;
    for (const std::string& name : Names())
        if (auto page = Text(name))
            pages[name] = std::move(*page);
    return pages;
}

bool HasTemporaryPackage(const std::string& programFolder)
{
    return std::ranges::any_of(ListFolder(programFolder),
                               [](const FolderEntry& entry) { return entry.Name.starts_with("ZovTmp"); });
}

} // namespace qb::test
