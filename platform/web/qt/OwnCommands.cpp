#include "platform/web/qt/OwnCommands.h"

#include <QKeyEvent>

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

constexpr struct {
    QWebEnginePage::WebAction Action;
    OwnCommand Command;
} MenuItems[] = {
    {QWebEnginePage::Cut, Cut},
    {QWebEnginePage::Copy, Copy},
    {QWebEnginePage::CopyLinkToClipboard, Copy},
    {QWebEnginePage::CopyImageToClipboard, Copy},
    {QWebEnginePage::CopyImageUrlToClipboard, Copy},
    {QWebEnginePage::CopyMediaUrlToClipboard, Copy},
    {QWebEnginePage::SelectAll, SelectAll},
    {QWebEnginePage::SavePage, Save},
    {QWebEnginePage::DownloadLinkToDisk, Save},
    {QWebEnginePage::DownloadImageToDisk, Save},
    {QWebEnginePage::DownloadMediaToDisk, Save},
};

} // namespace

std::optional<OwnKey> OwnKeyOf(const QKeyEvent& key)
{
    const QKeyCombination pressed(key.modifiers() & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier),
                                  Qt::Key(key.key()));
    for (const auto& [combination, command, typing] : Keys)
        if (combination == pressed)
            return OwnKey{command, std::ranges::count(EngineEdits, command) > 0, typing};
    return {};
}

std::optional<OwnCommand> CommandOfAction(const QWebEnginePage& page, const QAction& action)
{
    for (const auto& [item, command] : MenuItems)
        if (page.action(item) == &action)
            return command;
    return {};
}

} // namespace qb
