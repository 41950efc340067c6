// The options window. Its controls are the maker's live option set, whether or not OK has been pressed.
#pragma once

#include "common/app/Form.h"
#include "common/package/BookOptions.h"

#include <QPointer>

namespace qb::maker {

class AboutPage;
class BrandPage;
class IconPage;
class OptionPage;
class OutputPage;
class OwnerDrawList;
struct OptionSettings;

class TfrmOption : public TDialogForm, public BookOptionSet {
public:
    /// Reads the settings file. What the author must hear of it is said once messages are processed.
    explicit TfrmOption(QWidget* owner);
    /// Writes the settings file, so it has to go before the ZovUnit does.
    ~TfrmOption() override;

    ByteSpan GetExtraData() override;
    ByteSpan GetIconStream() const override;

    /// Takes the names of the compression levels from their hidden label. Runs on QEvent::LanguageChange.
    void RefreshQualityItems();

protected:
    BookOptions CurrentOptions() const override;
    void FormShow() override;
    void changeEvent(QEvent* event) override;

private:
    void CreatePageList();
    QWidget* CreatePages();
    void btnOkClick();

    OptionSettings CurrentSettings() const;
    void LoadOptions();
    void SaveOptions();

    OwnerDrawList* lstOption = nullptr;
    std::vector<OptionPage*> pages_;
    OutputPage* output_ = nullptr;
    IconPage* icon_ = nullptr;
    BrandPage* brand_ = nullptr;
    AboutPage* about_ = nullptr;

    Bytes extraStream_;
    bool protectionErrorShown_ = false;
};

inline QPointer<TfrmOption> frmOption;

} // namespace qb::maker
