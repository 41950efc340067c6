#include "platform/web/qt/OwnCommands.h"

#include <QKeyEvent>

#include <algorithm>

namespace qb {
namespace {

using enum OwnCommand;

constexpr struct {
    QKeyCombination Key;
    OwnCommand Command;
    bool Typing = false;
} Keys[] = {
    {Qt::ALT | Qt::Key_Left, Back},
    {QKeyCombination(Qt::Key_Backspace), Back, true},
    {Qt::ALT | Qt::Key_Right, Forward},
    {QKeyCombination(Qt::Key_F5), Refresh},
    {QKeyCombination(Qt::Key_Escape), Stop},
    {Qt::CTRL | Qt::Key_F, Find},
    {Qt::CTRL | Qt::Key_P, Print},
    {Qt::CTRL | Qt::Key_A, SelectAll},
    {Qt::CTRL | Qt::Key_C, Copy},
    {Qt::CTRL | Qt::Key_Insert, Copy},
    {QKeyCombination(Qt::Key_Copy), Copy},
    {Qt::CTRL | Qt::Key_X, Cut},
    {Qt::SHIFT | Qt::Key_Delete, Cut},
    {QKeyCombination(Qt::Key_Cut), Cut},
    // The plus sign takes Shift on most keyboards, and shares its key with the equals sign.
    {Qt::CTRL | Qt::Key_Plus, ZoomIn},
    {Qt::CTRL | Qt::SHIFT | Qt::Key_Plus, ZoomIn},
    {Qt::CTRL | Qt::Key_Equal, ZoomIn},
    {Qt::CTRL | Qt::Key_Minus, ZoomOut},
    {Qt::CTRL | Qt::Key_0, ZoomReset},
};

constexpr OwnCommand EngineEdits[] = {SelectAll, Copy, Cut};

/// The engine knows its edit keys by the platform's bindings, which may hold more than the keys above.
constexpr std::pair<QKeySequence::StandardKey, OwnCommand> EditBindings[] = {
    {QKeySequence::SelectAll, SelectAll},
    {QKeySequence::Copy, Copy},
    {QKeySequence::Cut, Cut},
};

constexpr std::pair<Qt::MouseButton, OwnCommand> Buttons[] = {
    {Qt::BackButton, Back},
    {Qt::ForwardButton, Forward},
};

constexpr struct {
    QWebEnginePage::WebAction Action;
    OwnItem Item;
} MenuItems[] = {
    {QWebEnginePage::Back, {Back, true}},
    {QWebEnginePage::Forward, {Forward, true}},
    {QWebEnginePage::Reload, {Refresh, true}},
    {QWebEnginePage::ReloadAndBypassCache, {Refresh, true}},
    {QWebEnginePage::Stop, {Stop, true}},
    {QWebEnginePage::Cut, {Cut}},
    {QWebEnginePage::Copy, {Copy}},
    {QWebEnginePage::CopyLinkToClipboard, {Copy}},
    {QWebEnginePage::CopyImageToClipboard, {Copy}},
    {QWebEnginePage::CopyImageUrlToClipboard, {Copy}},
    {QWebEnginePage::CopyMediaUrlToClipboard, {Copy}},
    {QWebEnginePage::SelectAll, {SelectAll}},
    {QWebEnginePage::SavePage, {Save}},
    {QWebEnginePage::DownloadLinkToDisk, {Save}},
    {QWebEnginePage::DownloadImageToDisk, {Save}},
    {QWebEnginePage::DownloadMediaToDisk, {Save}},
    {QWebEnginePage::OpenLinkInNewWindow, {OpenWindow}},
    {QWebEnginePage::OpenLinkInNewTab, {OpenWindow}},
    {QWebEnginePage::OpenLinkInNewBackgroundTab, {OpenWindow}},
    {QWebEnginePage::ViewSource, {ViewSource}},
};

constexpr OwnCommand Dialogs[] = {Find, Print};

} // namespace

std::optional<OwnKey> OwnKeyOf(const QKeyEvent& key)
{
    const QKeyCombination pressed(key.modifiers() & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier),
                                  Qt::Key(key.key()));
    for (const auto& [combination, command, typing] : Keys)
        if (combination == pressed)
            return OwnKey{command, std::ranges::count(EngineEdits, command) > 0, typing};
    for (const auto& [binding, command] : EditBindings)
        if (key.matches(binding))
            return OwnKey{command, true};
    return {};
}

std::optional<OwnCommand> OwnCommandOfButton(Qt::MouseButton button)
{
    const auto found = std::ranges::find(Buttons, button, &std::pair<Qt::MouseButton, OwnCommand>::first);
    return found != std::end(Buttons) ? std::optional(found->second) : std::nullopt;
}

std::optional<OwnItem> OwnItemOf(const QWebEnginePage& page, const QAction& action)
{
    for (const auto& [webAction, item] : MenuItems)
        if (page.action(webAction) == &action)
            return item;
    return {};
}

bool OpensDialog(OwnCommand command)
{
    return std::ranges::count(Dialogs, command) > 0;
}

} // namespace qb
