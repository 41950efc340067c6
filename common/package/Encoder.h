// The package writer: a project's files and the book options become one package in a temporary file.
#pragma once

#include "common/package/BookOptions.h"
#include "common/package/Coder.h"
#include "common/package/Directory.h"
#include "common/package/Filedata.h"
#include "platform/system/File.h"

namespace qb::maker {

/// A new empty file in the program folder or, when that is not writable, in the system's temporary folder.
/// An empty text when neither takes one.
std::string NewTempFileName(const std::string& programFolder);

class TEncoder;

/// `index` is the file's position in the list, from 1 and counting skipped files.
using TEncoderProgressEvent = std::function<void(TEncoder& sender, int index, std::uint32_t originalTotal,
                                                 std::uint32_t storedTotal, const std::string& name)>;

/// Serves one compile. The package goes with the writer, so the caller copies OutFile first.
class TEncoder : public TLZCoder {
public:
    /// Takes the options as they are now; `options` must outlive the writer, which refers to its extra block.
    TEncoder(BookOptionSet& options, const std::string& programFolder);
    ~TEncoder() override;

    /// Fired after each stored file.
    TEncoderProgressEvent OnProgress;
    /// Lets the caller's windows work between files. It sets Cancel when the application is ending.
    std::function<void()> OnProcessMessages;
    /// Tested before each file; afterwards no package exists.
    bool Cancel = false;

    /// The entries are copied, so the project may change while the writer runs.
    void SetFiles(std::vector<TLZFiledata> files) { files_ = std::move(files); }
    void SetSfxSize(std::uint32_t size) { header_.SfxSize = size; }

    /// Files that no longer exist are skipped. A name or title too long for the directory is refused before
    /// any file is read. Throws FileError, TooLargeForBook and ECompressionError.
    void Execute();

    const std::string& OutFile() const { return outFile_; }
    void DeleteOutFile() const;

private:
    void ProcessMessages() const;
    void StoreFile(const TLZFiledata& file, FileWriter& out);
    void StoreDirectory(FileWriter& out);

    std::vector<TLZFiledata> files_;
    TLZList items_;
    std::string outFile_;
    std::uint32_t originalTotal_ = 0;
    std::uint32_t storedTotal_ = 0;
    std::string password_;
    ByteSpan extra_;
    TLZHeader header_;
};

} // namespace qb::maker
