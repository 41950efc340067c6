// Late binding: properties, methods and events that are addressed by number.
#pragma once

#include "platform/web/Component.h"

#include <span>
#include <variant>

namespace qb {

using DispId = std::int32_t;

/// A `bool*` is an argument that the receiver may set.
using Variant =
    std::variant<std::monostate, bool, std::int32_t, std::string, bool*, std::shared_ptr<IUnknown>>;
/// In their declared order.
using Arguments = std::span<const Variant>;

enum class InvokeKind { Method, PropertyGet };

class IDispatch : public virtual IUnknown {
public:
    virtual HResult Invoke(DispId id, InvokeKind kind, Arguments arguments, Variant* result) = 0;
};

// The ids that mean the same for every control.
constexpr DispId AnyProperty = -1;
enum StockProperty : DispId {
    StockBackColor = -501,
    StockFont = -512,
    StockForeColor = -513,
    StockEnabled = -514
};
constexpr DispId FirstStockEvent = -607;
constexpr DispId LastStockEvent = -600;

/// What a control may ask its container about their surroundings.
enum AmbientProperty : DispId {
    AmbientLocaleId = -705,
    AmbientMessageReflect = -706,
    AmbientUserMode = -709,
    AmbientUIDead = -710,
    AmbientShowGrabHandles = -711,
    AmbientShowHatching = -712,
    AmbientSupportsMnemonics = -714,
    AmbientAutoClip = -715,
};

} // namespace qb
