// The progress window that runs the package writer, and owns it while a compile lasts.
#pragma once

#include "common/package/Encoder.h"
#include "maker/StoppableForm.h"

#include <QPointer>

namespace qb::maker {

class TfrmMake : public TStoppableForm {
public:
    explicit TfrmMake(QWidget* owner);

    // Set before RunCompile.
    std::uint32_t StubSize = 0;
    std::vector<TLZFiledata> Files;
    void SetFileCount(int count);

    /// Returns when the writer has finished or stopped. However it ends, the caller then calls FreeEncoder.
    void RunCompile(BookOptionSet& options);
    /// Deletes the temporary package.
    void FreeEncoder() { encoder_.reset(); }

    // Set by RunCompile.
    std::string TempFile;
    bool Stopped = false;

private:
    void btnStopClick() override;
    void EncoderProgress(int index, std::uint32_t originalTotal, std::uint32_t storedTotal,
                         const std::string& name);
    void Reset();

    QLabel* lblTotal;
    QLabel* lbTotalSize;
    QLabel* lbCompress;
    QLabel* lblFinished;
    QLabel* lblPercent;
    QProgressBar* pbOne;
    int fileCount_ = 0;
    std::unique_ptr<TEncoder> encoder_;
};

inline QPointer<TfrmMake> frmMake;

} // namespace qb::maker
