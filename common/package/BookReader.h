// The core of both package readers. It opens no window: the maker's and the viewer's TDecoder derive from
// it, and each asks for passwords and reports failures in its own way.
#pragma once

#include "common/package/Coder.h"
#include "common/package/Directory.h"
#include "common/package/Header.h"
#include "common/package/NameIndex.h"
#include "platform/system/File.h"

#include <unordered_map>

namespace qb {

enum class BookFailure {
    CannotOpen,
    NotABook, // no signature, or a wrong trailer checksum
    PasswordRefused,
    CorruptDirectory,
    CorruptPage,       // cannot be read, or has a wrong checksum
    PageNotInflatable, // although its checksum is right
};

/// What a prompt asks the password of.
enum class PasswordMode { Page = 0, File = 1 };

/// A prompt runs a message loop. Close may be called under it; destroying the reader there is not allowed.
class BookReader : public TLZCoder {
public:
    /// A package or an executable book; set before Open.
    std::string FileName;

    bool Opened() const { return opened_; }
    /// Lets go of the file. The trailer and the directory stay readable.
    void Close();

    const TLZHeader& Header() const { return header_; }
    const TLZList& Items() const { return items_; }
    ByteSpan Extra() const { return extra_; }
    /// The home page's entry name; empty when the directory has no such entry.
    std::string HomePage() const;

    /// The entry of exactly this name, else the first that differs only in letter case, else -1. An empty
    /// name gives the home page's index.
    int IndexOf(std::string_view name) const;
    /// Nothing when the reader is closed, the index is none, the password is refused or the page is damaged.
    std::optional<Bytes> GetPage(int index);
    /// The same, shared: while one that it gave is still held, the same page comes again without being read.
    SharedBytes SharedPage(int index);

protected:
    /// False after a failure, which has been reported.
    bool ReadBook();

    /// Whether an entry of this name may be written below `folder`: it stays inside, and is not this book.
    bool CanExtract(std::string_view name, const std::string& folder) const;
    /// Writes a page whose name has passed CanExtract. Throws FileError.
    static void Extract(std::string_view name, ByteSpan page, const std::string& folder);

    /// Prompts until the password with this digest is typed, and passes that to AcceptPassword; false when
    /// the user gives up.
    virtual bool AskPassword(PasswordMode mode, const MD5Digest& digest) = 0;
    virtual void Report(BookFailure failure) = 0;

    /// With `remember`, pages that have the same password open without a prompt.
    void AcceptPassword(const std::string& password, bool remember);
    void ForgetPasswords();

private:
    std::optional<BookFailure> TryReadBook();
    /// The entry, once its password has been given; null when there is none to read.
    const TLZItem* Admit(int index);
    std::optional<Bytes> ReadPage(int index, const TLZItem& item);
    void ReadDirectory();
    void BuildIndex();

    std::optional<FileReader> stream_;
    bool opened_ = false;
    std::string password_;
    std::string defaultPagePassword_;
    TLZHeader header_;
    TLZList items_;
    Bytes extra_;

    // Built at opening, so that a page is found in the same time in a book of any size.
    std::vector<std::uint64_t> offsets_;
    NameIndex byName_;
    // Only once a name has matched no entry exactly: pages ask for each other by their own names, and folding
    // every name would cost a large book a good part of its start.
    mutable std::optional<std::unordered_map<std::string, int>> byFoldedName_;

    // A page may ask for one large entry many times at once.
    int sharedIndex_ = -1;
    std::weak_ptr<const Bytes> shared_;
};

} // namespace qb
