// A program as the server of one component class: its start-up step and the class's record in the registry.
#pragma once

#include "platform/system/Environment.h"
#include "platform/web/Component.h"

#include <optional>

namespace qb {

struct ComClass {
    Guid Id;
    std::string Name;
    ClassFactory Factory;
};

class ComServer {
public:
    explicit ComServer(ComClass served) : class_(std::move(served)) {}
    /// Removes the record of a server that was running.
    ~ComServer();

    /// Records the class and makes it known to the process. False when the switch REGSERVER or UNREGSERVER
    /// asked only for the record to be written or removed: the program is then to end. Only with one of these
    /// is a registry that cannot be written an error (ProfileWriteError).
    [[nodiscard]] bool Start(const CommandLine& arguments);

private:
    void WriteRecord() const;
    void RemoveRecord() const;

    ComClass class_;
    std::optional<ClassRegistration> registration_;
};

} // namespace qb
