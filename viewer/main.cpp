// The viewer shows the book at the end of its own file.
#include "viewer/Program.h"

int main(int argc, char** argv)
{
    return qb::viewer::RunViewer(qb::ExecutablePath(), qb::CommandLine(argv + 1, argv + argc));
}
