#include "platform/windows/Screen.h"

#include "platform/windows/qt/QtDrawing.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

namespace qb {

Size PrimaryScreenSize()
{
    return FromQt(QGuiApplication::primaryScreen()->size());
}

Point VirtualScreenOrigin()
{
    return FromQt(QGuiApplication::primaryScreen()->virtualGeometry().topLeft());
}

int ScreenPixelsPerInch()
{
    return qRound(QGuiApplication::primaryScreen()->logicalDotsPerInchY());
}

int CaptionHeight()
{
    // The window manager tells the true height only of a window that is already shown.
    return 26;
}

Point CursorPosition()
{
    return FromQt(QCursor::pos());
}

ModifierKeys HeldModifierKeys()
{
    const auto held = QGuiApplication::keyboardModifiers();
    return {held.testFlag(Qt::ShiftModifier), held.testFlag(Qt::ControlModifier),
            held.testFlag(Qt::AltModifier)};
}

} // namespace qb
