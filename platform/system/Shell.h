// Starting other programs: always with an argument list, never through a command interpreter.
#pragma once

#include <string>
#include <vector>

namespace qb {

/// Starts a program that outlives this one. A bare name is looked up in PATH. False when it cannot start.
bool StartProgram(const std::string& program, const std::vector<std::string>& arguments = {});

/// Hands an address, a file or a folder to the desktop's handler for it.
bool ShellOpen(const std::string& target);

} // namespace qb
