/*
 * Hands the command line to sarvo::RunProgram and returns its result as the process exit code.
 */
#include "shell/program.h"

int main(int argc, char* argv[])
{
    return sarvo::RunProgram(argc, argv);
}
