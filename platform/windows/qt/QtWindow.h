// Between the layer's windows and Qt's widgets.
#pragma once

#include "platform/windows/Window.h"

#include <QWidget>

namespace qb {

/// The window as a whole.
QWidget& WidgetOf(const Window& window);
/// Its client area: the parent for a widget that is to lie inside the window.
QWidget& ClientWidgetOf(const Window& window);

/// A window for a widget that other code has made and goes on owning; the window must go first. Its
/// procedure hears the widget's events, and the widget gets those that are passed on.
std::unique_ptr<Window> WrapWidget(QWidget& widget);

/// The innermost window that is or holds the widget, if any.
Window* WindowAround(const QWidget* widget);

} // namespace qb
