// The fixture of the options window's tests: a maker with its own program folder, which can be restarted.
#pragma once

#include "common/app/Zov.h"
#include "common/package/Extra.h"
#include "maker/options/OptionForm.h"
#include "tests/support/Desktop.h"
#include "tests/support/Files.h"
#include "tests/support/Wait.h"
#include "tests/support/Widgets.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <gmock/gmock.h>

namespace qb::test {

class OptionWindow : public testing::Test {
protected:
    OptionWindow() { Start(); }

    /// Ends the running maker first. `settings`, when given, become its settings file.
    void Start(const std::string& settings = {})
    {
        form_.reset();
        if (!settings.empty())
            WriteText(maker::SettingsIni.FileName(), settings);
        form_ = std::make_unique<maker::TfrmOption>(nullptr);
        QCoreApplication::processEvents();
    }

    template <typename Component = QAbstractButton>
    Component& Get(const char* name)
    {
        return Find<Component>(*form_, name);
    }

    void ShowPage(int page)
    {
        form_->show();
        Get<QListWidget>("lstOption").setCurrentRow(page);
        Activate(*form_);
    }

    TLZExtra Extra() { return TLZExtra::Decode(form_->GetExtraData()); }

    QtApplication& application_ = NeedQtApplication();
    TempFolder folder_;
    maker::ZovUnit unit_{folder_ / "quillbinder"};
    ModalUser user_;
    std::unique_ptr<maker::TfrmOption> form_;
};

} // namespace qb::test
