#include "maker/MakeForm.h"

#include "common/app/Look.h"
#include "common/app/Messages.h"
#include "common/app/Zov.h"
#include "platform/system/ScopeExit.h"
#include "platform/windows/qt/QtText.h"

#include <thread>

namespace qb::maker {
namespace {

/// Lets the eye follow the window even when the files are small.
constexpr std::chrono::milliseconds StepPause(5);

} // namespace

TfrmMake::TfrmMake(QWidget* owner)
    : TStoppableForm("frmMake", {359, 147}, FormPosition::OwnerCenter, owner),
      lblTotal(AddReading("lblsTotalCount", "Total Files:", "lblTotal", "")),
      lbTotalSize(AddReading("lblsTotlalSize", "Total Size:", "lbTotalSize", "0")),
      lbCompress(AddReading("lblsCompressed", "Compressed:", "lbCompress", "0")),
      lblFinished(AddReading("lblsFinished", "Finished:", "lblFinished", "0")),
      lblPercent(AddReading("lblsPersent", "Percent:", "lblPercent", "0%")),
      pbOne(AddProgressBar("pbOne"))
{
    frmMake = this;
    StyleForm(this);
}

void TfrmMake::SetFileCount(int count)
{
    fileCount_ = count;
    lblTotal->setNum(count);
    pbOne->setMaximum(count);
}

void TfrmMake::RunCompile(BookOptionSet& options)
{
    const ScopeExit reset([this] { Reset(); });
    encoder_ = std::make_unique<TEncoder>(options, ProgramFolder);
    encoder_->OnProgress = [this](TEncoder& /*sender*/, const auto&... progress) {
        EncoderProgress(progress...);
    };
    encoder_->OnProcessMessages = [this] {
        ProcessMessages();
        if (Terminated())
            btnStopClick();
    };
    encoder_->SetSfxSize(StubSize);
    encoder_->SetFiles(std::exchange(Files, {}));
    Stopped = false;
    TempFile = encoder_->OutFile();

    show();
    encoder_->Execute();
}

void TfrmMake::EncoderProgress(int index, std::uint32_t originalTotal, std::uint32_t storedTotal,
                               const std::string& name)
{
    setWindowTitle(ToQString(name));
    lblFinished->setNum(index);
    lbTotalSize->setText(QString::number(originalTotal));
    lbCompress->setText(QString::number(storedTotal));
    lblPercent->setText(QString::number(100.0 * index / fileCount_, 'f', 2) + '%');
    pbOne->setValue(pbOne->value() + 1);
    std::this_thread::sleep_for(StepPause);
}

void TfrmMake::Reset()
{
    fileCount_ = 0;
    pbOne->setValue(0);
    for (QLabel* reading : {lblFinished, lbTotalSize, lbCompress})
        reading->setText("0");
    lblPercent->setText("0%");
    hide();
}

void TfrmMake::btnStopClick()
{
    Stopped = true;
    if (encoder_)
        encoder_->Cancel = true;
}

} // namespace qb::maker
