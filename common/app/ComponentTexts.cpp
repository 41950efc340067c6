#include "common/app/ComponentTexts.h"

#include "platform/windows/qt/QtText.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMetaProperty>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTextEdit>
#include <QTreeView>

namespace qb::maker {
namespace {

template <typename... Kinds>
bool IsA(const QObject& object)
{
    return (qobject_cast<const Kinds*>(&object) || ...);
}

bool IsNestedWindow(const QObject& object)
{
    const auto* widget = qobject_cast<const QWidget*>(&object);
    return widget && widget->isWindow() && !IsA<QMenu>(object);
}

void CollectComponents(const QObject& parent, std::vector<QObject*>& components)
{
    for (QObject* child : parent.children()) {
        if (IsNestedWindow(*child) || IsA<QLineEdit, QAbstractSpinBox, QTextEdit, QPlainTextEdit>(*child))
            continue;
        if (!child->objectName().isEmpty() && !child->objectName().startsWith("qt_"))
            components.push_back(child);
        CollectComponents(*child, components);
    }
}

ComponentText QtProperty(QObject& component, std::string_view property, const char* qtName)
{
    return {std::string(property), component.property(qtName).toString(),
            [&component, qtName](const QString& text) { component.setProperty(qtName, text); }};
}

std::optional<ComponentText> TabText(QWidget* page)
{
    // Between a page and its tab widget lies the stack that holds the pages.
    const QWidget* stack = page ? page->parentWidget() : nullptr;
    auto* tabs = stack ? qobject_cast<QTabWidget*>(stack->parent()) : nullptr;
    const int index = tabs ? tabs->indexOf(page) : -1;
    if (index < 0)
        return std::nullopt;
    return {{"Caption", tabs->tabText(index), [=](const QString& text) { tabs->setTabText(index, text); }}};
}

} // namespace

std::vector<QObject*> TranslatedComponents(const QObject& form)
{
    std::vector<QObject*> components;
    CollectComponents(form, components);
    return components;
}

std::vector<ComponentText> PlainTexts(QObject& component)
{
    std::vector<ComponentText> texts;
    if (auto tab = TabText(qobject_cast<QWidget*>(&component)))
        texts.push_back(std::move(*tab));
    else if (IsA<QLabel, QAbstractButton, QAction>(component))
        texts.push_back(QtProperty(component, "Caption", "text"));
    else if (IsA<QMenu, QGroupBox>(component))
        texts.push_back(QtProperty(component, "Caption", "title"));

    if (component.isWidgetType())
        texts.push_back(QtProperty(component, "Hint", "toolTip"));
    // A drop-down list ignores this setter, and must: its choice is a setting, not a text.
    if (auto* box = qobject_cast<QComboBox*>(&component))
        texts.push_back({"Text", box->currentText(), [box](const QString& text) { box->setEditText(text); }});
    return texts;
}

std::vector<ComponentText> NumberedTexts(QObject& component)
{
    const auto* view = qobject_cast<QAbstractItemView*>(&component);
    QAbstractItemModel* model = view ? view->model() : nullptr;
    if (!model)
        return {};

    std::vector<ComponentText> texts;
    if (const auto* list = qobject_cast<const QTreeView*>(view); list && !list->isHeaderHidden()) {
        for (int i = 0; i < model->columnCount(); ++i)
            texts.push_back({"Caption", model->headerData(i, Qt::Horizontal).toString(),
                             [=](const QString& text) { model->setHeaderData(i, Qt::Horizontal, text); }});
    } else if (IsA<QListView>(component) && SameText(FromQString(component.objectName()), "lstOption")) {
        for (int i = 0; i < model->rowCount(); ++i)
            texts.push_back({"Item", model->index(i, 0).data().toString(),
                             [=](const QString& text) { model->setData(model->index(i, 0), text); }});
    }
    return texts;
}

std::optional<ComponentText> FindText(QObject& component, std::string_view property)
{
    for (ComponentText& text : PlainTexts(component))
        if (SameText(text.Property, property))
            return std::move(text);

    // Past QObject's own property, the name by which the component is found.
    const QMetaObject& type = *component.metaObject();
    for (int i = QObject::staticMetaObject.propertyCount(); i < type.propertyCount(); ++i) {
        const QMetaProperty candidate = type.property(i);
        if (candidate.typeId() == QMetaType::QString && SameText(candidate.name(), property))
            return QtProperty(component, property, candidate.name());
    }
    return std::nullopt;
}

} // namespace qb::maker
