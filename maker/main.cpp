// The maker's entry point.
#include "common/app/Messages.h"
#include "maker/Program.h"
#include "platform/windows/SessionEnd.h"
#include "platform/windows/qt/QtApplication.h"

int main(int argc, char** argv)
{
    using namespace qb;

    QtApplication application;
    application.OnError = maker::ShowException;
    const SessionEnd sessionEnd;
    try {
        maker::MakerProgram program(ExecutablePath(), CommandLine(argv + 1, argv + argc));
        return program.Start() ? QtApplication::exec() : EXIT_SUCCESS;
    } catch (const std::exception& error) {
        maker::ShowException(error);
        return EXIT_FAILURE;
    }
}
