// The components of a window and their texts, as a language file sees them.
#pragma once

#include <QObject>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qb::maker {

/// The named objects of a form, in the order of their making. Edits, nested windows and the parts that Qt
/// builds its own widgets from are left out.
std::vector<QObject*> TranslatedComponents(const QObject& form);

struct ComponentText {
    std::string Property;
    QString Value;
    std::function<void(const QString&)> Set;
};

/// Those of "Caption", "Hint" and "Text" that the component has.
std::vector<ComponentText> PlainTexts(QObject& component);
/// The column captions of a list view, or the lines of the list box "lstOption".
std::vector<ComponentText> NumberedTexts(QObject& component);
/// One of PlainTexts or any other text property, without regard to letter case.
std::optional<ComponentText> FindText(QObject& component, std::string_view property);

} // namespace qb::maker
