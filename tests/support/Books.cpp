#include "tests/support/Books.h"

#include "common/package/Encoder.h"
#include "common/text/HtmlPage.h"
#include "tests/support/Files.h"

namespace qb::test {

FixedOptions& FixedOptions::Set(BookFlag flag, bool on)
{
    Options.Switches.Set(flag, on);
    return *this;
}

FixedOptions& FixedOptions::Protect(const std::string& password)
{
    Options.Password = password;
    return Set(BookFlag::PasswordProtect);
}

Bytes MakePackage(const std::vector<Page>& pages, FixedOptions options)
{
    const TempFolder folder;
    std::vector<TLZFiledata> files;
    files.reserve(pages.size());
    for (const Page& page : pages)
        files.push_back({.Password = page.Password,
                         .Name = page.Name,
                         .Title = page.Title,
                         .FileName = WriteText(folder / std::to_string(files.size()), page.Content),
                         .IsHome = files.empty(),
                         .Limited = !page.Password.empty(),
                         .IsHtml = HasHtmlExtension(page.Name)});

    maker::TEncoder encoder(options, folder.Path());
    encoder.SetFiles(std::move(files));
    encoder.Execute();
    return ReadFile(encoder.OutFile());
}

std::string WritePackage(const std::string& path, const std::vector<Page>& pages, const FixedOptions& options)
{
    return WriteText(path, AsText(MakePackage(pages, options)));
}

std::string WriteExecutable(const std::string& path, ByteSpan package)
{
    FileReplacement book(path, FileKind::Program);
    book.Write(FileReader(ViewerProgram));
    book.Write(package);
    book.Commit();
    return path;
}

std::string Html(std::string_view title, std::string_view body)
{
    return "<!DOCTYPE html><html><head><title>" + std::string(title) + "</title></head><body>" +
           std::string(body) + "</body></html>";
}

} // namespace qb::test
