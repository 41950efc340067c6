// Lets a window take a folder that is dropped on any of its controls.
#pragma once

#include <QWidget>

#include <functional>

namespace qb::maker {

/// `onDrop` gets the path, ending in "/", when exactly one item is dropped, whether or not it is a folder. It
/// runs once the drop is over, so that the program it came from need not wait.
void DragAcceptFiles(QWidget& window, std::function<void(const std::string& path)> onDrop);

} // namespace qb::maker
