#include "platform/web/qt/InternetOptions.h"

#include "platform/system/Environment.h"
#include "platform/system/Profile.h"
#include "platform/web/qt/WebDialog.h"
#include "platform/web/qt/WebProfile.h"
#include "platform/windows/qt/QtApplication.h"

#include <QCheckBox>
#include <QLabel>

namespace qb {
namespace {

struct Option {
    const char* Key;
    const char* Caption;
    bool InternetOptions::*Value;
};

constexpr Option Options[] = {
    {"RunScripts", "Run &scripts", &InternetOptions::RunScripts},
    {"ShowPictures", "Show &pictures", &InternetOptions::ShowPictures},
};
constexpr std::string_view Section = "Pages";

ProfileFile OptionsFile()
{
    return ProfileFile(UserConfigFolder() + "InternetOptions.ini");
}

} // namespace

InternetOptions InternetOptions::Load()
{
    const Profile stored = OptionsFile().Read();
    InternetOptions options;
    for (const Option& option : Options)
        options.*option.Value = stored.ReadBool(Section, option.Key, options.*option.Value);
    return options;
}

void InternetOptions::Save() const
{
    OptionsFile().Update([this](Profile& stored) {
        for (const Option& option : Options)
            stored.WriteBool(Section, option.Key, this->*option.Value);
    });
}

void ShowInternetOptionsBox(QWidget& owner)
{
    auto* const box =
        new WebDialog(owner, "Internet Options", QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    const auto chosen = std::make_shared<InternetOptions>(InternetOptions::Load());
    for (const Option& option : Options) {
        auto* const check = new QCheckBox(option.Caption);
        check->setChecked(*chosen.*option.Value);
        QObject::connect(check, &QCheckBox::toggled,
                         [chosen, option](bool on) { *chosen.*option.Value = on; });
        box->Rows().addRow(check);
    }
    box->Rows().addRow(new QLabel("A change takes effect when a page is opened or refreshed."));

    QObject::connect(box, &QDialog::accepted, [chosen] {
        for (WebProfile* profile : WebProfile::All())
            profile->Apply(*chosen);
        Guarded([&] { chosen->Save(); });
    });
    ShowModal(box);
}

} // namespace qb
