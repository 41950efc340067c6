// The maker's reader of a book: it asks through frmPass and reports its failures in message boxes.
#pragma once

#include "common/package/BookReader.h"

#include <functional>

namespace qb::maker {

class TDecoder;

using TSearchHitEvent =
    std::function<void(TDecoder& sender, std::string_view name, std::string_view title, int index)>;

enum TDecoderStatus { dsOk = 0, dsBadFile = 1, dsCorrupt = 4, dsPageCorrupt = 5, dsBadPassword = 6 };

/// Prompts, failure boxes, ExtractAll and Search all process messages. Close and Terminate may be called
/// under them, and end the work at the present entry. The object itself has to outlive the call, and is not
/// opened again meanwhile: an owner that may drop it holds a shared pointer for the length of each call.
class TDecoder : public BookReader {
public:
    /// After each failure box.
    std::function<void(TDecoder& sender)> OnError;

    /// False after a failure, and without a message when there is no such file.
    bool Open();
    /// The last failure.
    TDecoderStatus Status() const { return status_; }
    bool PasswordProtected() const { return Header().Flags.Has(BookFlag::PasswordProtect); }

    /// Returns the number of files written. One that cannot be written is shown, and ends the extraction.
    int ExtractAll(const std::string& folder);
    /// Reports every HTML page whose text, as a reader sees it, contains `text` (see TextSearch).
    void Search(std::string_view text, bool matchCase, const TSearchHitEvent& onHit);

private:
    bool AskPassword(PasswordMode mode, const MD5Digest& digest) override;
    void Report(BookFailure failure) override;
    void Fail(TDecoderStatus status, const std::string& message);
    bool MayGoOn() const;

    TDecoderStatus status_ = dsOk;
};

} // namespace qb::maker
