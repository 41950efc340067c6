#include "platform/system/Shell.h"

#include <thread>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace qb {

bool StartProgram(const std::string& program, const std::vector<std::string>& arguments)
{
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    // The web engine leaves descriptors open that are none of the new program's business.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    pid_t child = 0;
    const int error = posix_spawnp(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        return false;

    // Nobody asks for its result, but an ended process stays in the system's table until it is collected.
    std::thread([child] { TEMP_FAILURE_RETRY(waitpid(child, nullptr, 0)); }).detach();
    return true;
}

bool ShellOpen(const std::string& target)
{
    // xdg-open knows no "--", and would take a leading dash for an option.
    return StartProgram("xdg-open", {target.starts_with('-') ? "./" + target : target});
}

} // namespace qb
