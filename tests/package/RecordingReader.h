// A reader whose user is a script, and whose failures are a list.
#pragma once

#include "common/package/BookReader.h"
#include "tests/support/Files.h"

namespace qb::test {

class RecordingReader : public BookReader {
public:
    /// What the user would try at a prompt.
    std::vector<std::string> KnownPasswords;
    bool Remember = false;
    std::function<void()> DuringPrompt;

    std::vector<PasswordMode> Prompts;
    std::vector<BookFailure> Failures;

    bool Open(ByteSpan book)
    {
        FileName = WriteText(Folder / "book.qbk", AsText(book));
        return ReadBook();
    }

    std::optional<std::string> Text(std::string_view name)
    {
        const auto page = GetPage(IndexOf(name));
        return page ? std::optional(std::string(AsText(*page))) : std::nullopt;
    }

    using BookReader::CanExtract;
    using BookReader::Extract;

    TempFolder Folder;

private:
    bool AskPassword(PasswordMode mode, const MD5Digest& digest) override
    {
        Prompts.push_back(mode);
        if (DuringPrompt)
            DuringPrompt();
        const auto match =
            std::ranges::find_if(KnownPasswords, [&](const auto& text) { return MD5Match(text, digest); });
        if (match != KnownPasswords.end())
            AcceptPassword(*match, Remember);
        return match != KnownPasswords.end();
    }

    void Report(BookFailure failure) override { Failures.push_back(failure); }
};

} // namespace qb::test
