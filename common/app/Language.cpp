#include "common/app/Language.h"

#include "common/app/Messages.h"
#include "common/app/Zov.h"
#include "common/text/Consts.h"
#include "platform/system/File.h"

#include <QApplication>
#include <QWidget>

namespace qb::maker {

TZovLanguage Language;
TZovIni LanguageIni;

namespace {

constexpr const char* LanguageTable[] = {"frmMain",    "frmOption", "frmAddFiles", "frmMake",
                                         "frmEncrypt", "frmHtmTxt", "frmTitle",    "frmView",
                                         "frmQuery",   "frmPass",   "frmDeComp",   "frmFind"};

struct TextTable {
    const char* Section;
    std::span<std::string> Texts;
};

const TextTable TextTables[] = {{"Strings", Strings}, {"ViewStrings", ViewStrings}};

std::vector<QWidget*> TranslatedForms()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    std::vector<QWidget*> forms;
    for (const char* name : LanguageTable)
        for (QWidget* window : windows)
            if (window->objectName() == name)
                forms.push_back(window);
    return forms;
}

} // namespace

void ApplyLanguage(const std::string& fileName)
{
    if (!FileExists(fileName))
        return;
    const BusyCursor busy;
    // Held to the end, so that the file is read and written once, however many steps open and close it.
    const auto held = OpenIni::Of(fileName);

    LanguageIni.FileName = fileName;
    for (const auto& [section, texts] : TextTables) {
        for (int index = 0; std::string & text : texts)
            if (std::string translated = LanguageIni.ReadIndexed(section, "", index++); !translated.empty())
                text = std::move(translated);
        LanguageIni.Close();
    }

    const std::vector<QWidget*> forms = TranslatedForms();
    Language.SetFileName(fileName);
    for (QWidget* form : forms)
        Language.ApplyToForm(*form);
    // Only now, since one form may take a text from another.
    for (QWidget* form : forms) {
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(form, &change);
    }

    SaveLanguageStrings();
}

void SaveLanguageStrings()
{
    const BusyCursor busy;
    const auto held = OpenIni::Of(DefaultLanguageFile);

    Language.SetFileName(DefaultLanguageFile);
    for (const QWidget* form : TranslatedForms())
        Language.SaveForm(*form);

    LanguageIni.FileName = DefaultLanguageFile;
    for (const auto& [section, texts] : TextTables) {
        for (const std::string& text : texts)
            LanguageIni.WriteNext(section, "", text);
        LanguageIni.Close();
    }
}

} // namespace qb::maker
