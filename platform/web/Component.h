// Components: objects that are made by class id and used through abstract interfaces with result codes.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace qb {

enum class HResult : std::uint32_t {
    Ok = 0,
    False = 1,
    Pending = 0x8000000A,
    NotImplemented = 0x80004001,
    NoInterface = 0x80004002,
    Fail = 0x80004005,
    MemberNotFound = 0x80020003,
    ClassNotRegistered = 0x80040154,
    UseDefaultProtocolHandler = 0x800C0011,
};

constexpr bool Failed(HResult result)
{
    return result > HResult::False;
}

class EOleError : public std::runtime_error {
public:
    explicit EOleError(HResult result);
    explicit EOleError(const std::string& text) : std::runtime_error(text) {}

    HResult Result = HResult::Fail;
};

/// Throws EOleError for a failure.
void OleCheck(HResult result);

/// The id of a class or an interface: hexadecimal digits in braces.
using Guid = std::string_view;

/// The base of every interface.
class IUnknown {
public:
    virtual ~IUnknown() = default;

    /// Another interface of the same object; null when it has none such.
    template <typename Interface>
    Interface* QueryInterface()
    {
        return dynamic_cast<Interface*>(this);
    }

    /// The same for an interface that the object must have.
    template <typename Interface>
    Interface& As()
    {
        auto* const found = QueryInterface<Interface>();
        if (!found)
            throw EOleError(HResult::NoInterface);
        return *found;
    }
};

/// Makes a new object of one class with every call.
using ClassFactory = std::function<std::unique_ptr<IUnknown>()>;

/// Makes a class known to the running process for as long as it lives.
class ClassRegistration {
public:
    ClassRegistration(Guid classId, ClassFactory factory);
    ClassRegistration(const ClassRegistration&) = delete;
    ClassRegistration& operator=(const ClassRegistration&) = delete;
    ~ClassRegistration();

private:
    std::string classId_;
};

/// Empty when the class is not registered.
ClassFactory GetClassObject(Guid classId);

} // namespace qb
