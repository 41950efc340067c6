// Between Qt's key events and the key codes and characters of key messages.
#pragma once

#include <QKeyEvent>

#include <cstdint>
#include <optional>

namespace qb {

/// Letters and digits are their upper-case ASCII codes. Never 0, which stands for a swallowed key.
std::uint16_t KeyCodeOf(const QKeyEvent& event);
/// The first byte of what the key types, if it types anything.
std::optional<std::uint8_t> CharacterOf(const QKeyEvent& event);
/// The same event for another key.
QKeyEvent WithKeyCode(const QKeyEvent& event, std::uint16_t code);

} // namespace qb
