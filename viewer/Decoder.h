// The viewer's package reader. It reads the program's own file, and what it cannot read ends the program.
#pragma once

#include "common/package/BookReader.h"

namespace qb::viewer {

class TfrmPass;

class TDecoder : public BookReader {
public:
    /// Returns when the book is ready; otherwise says why and throws Halt.
    void Open();

    /// Writes every file below `folder` while a window shows the progress, and reports their number. A file
    /// that cannot be written is only left out of that number.
    void ExtractAll(const std::string& folder);

private:
    bool AskPassword(PasswordMode mode, const MD5Digest& digest) override;
    void Report(BookFailure failure) override;

    [[noreturn]] void Fail(std::string_view message);
    bool ExtractEntry(int index, const std::string& folder);

    TfrmPass* frmPass_ = nullptr; // made at the first prompt
};

} // namespace qb::viewer
