#include "common/app/ZovLanguage.h"

#include "common/app/ComponentTexts.h"
#include "platform/system/File.h"
#include "platform/windows/qt/QtText.h"

#include <QWidget>

namespace qb::maker {
namespace {

/// "lblName.Caption", or "lsvFile.2.Caption" with an index.
struct TextKey {
    std::string_view Component;
    int Index = -1;
    std::string_view Property;
};

TextKey ParseTextKey(std::string_view key)
{
    const std::string_view component = TakeUntil(key, ".");
    std::string_view afterIndex = key;
    const int index = ParseInteger(TakeUntil(afterIndex, ".")).value_or(-1);
    if (index == -1 || key.find('.') == std::string_view::npos)
        return {component, -1, key};
    return {component, index, afterIndex};
}

std::string NameOf(const QObject& object)
{
    return FromQString(object.objectName());
}

std::string ValueFor(const ComponentText& text)
{
    return EscapeLineBreaks(FromQString(text.Value));
}

std::optional<ComponentText> TextAt(const TextKey& key, const std::vector<QObject*>& components)
{
    const auto found = std::ranges::find_if(
        components, [&](const QObject* component) { return SameText(NameOf(*component), key.Component); });
    if (found == components.end())
        return std::nullopt;

    if (const auto numbered = NumberedTexts(**found); key.Index >= 0 && key.Index < std::ssize(numbered))
        return numbered[static_cast<std::size_t>(key.Index)];
    return FindText(**found, key.Property);
}

} // namespace

void TZovLanguage::SetFileName(const std::string& name)
{
    if (name == fileName_)
        return;
    fileName_ = name;
    Close();
}

void TZovLanguage::ApplyToForm(QWidget& form)
{
    if (!FileExists(fileName_))
        return;
    Open();
    const std::vector<QObject*> components = TranslatedComponents(form);
    for (const auto& [key, value] : ini_->Content().ReadSection(NameOf(form))) {
        const auto text = TextAt(ParseTextKey(key), components);
        // A text that was saved as it is now stays: it may be a path, whose backslash is no line break.
        if (text && !value.empty() && value != ValueFor(*text))
            text->Set(ToQString(RestoreLineBreaks(value)));
    }
    Close();
}

void TZovLanguage::SaveForm(const QWidget& form)
{
    Open();
    for (QObject* component : TranslatedComponents(form)) {
        const auto write = [&](const std::string& index, const ComponentText& text) {
            ini_->Write(NameOf(form), NameOf(*component) + '.' + index + text.Property, ValueFor(text));
        };
        for (const ComponentText& text : PlainTexts(*component)) {
            const bool isSeparator = text.Property == "Caption" && text.Value == "-";
            if (!text.Value.isEmpty() && !isSeparator)
                write("", text);
        }
        for (int index = 0; const ComponentText& text : NumberedTexts(*component))
            write(std::to_string(index++) + '.', text);
    }
    Close();
}

void TZovLanguage::Open()
{
    Close();
    ini_ = OpenIni::Of(fileName_);
    lang_ = ini_->Lang("Default");
}

void TZovLanguage::Close()
{
    if (const std::shared_ptr<OpenIni> ini = std::move(ini_))
        ini->Stamp(lang_);
}

} // namespace qb::maker
