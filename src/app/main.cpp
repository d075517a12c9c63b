/*
 * Hands the command line to the Qt program and returns its result as the exit code.
 */
#include "ui/qt/run.h"

int main(int argc, char** argv) { return ui::qt::runProgram(argc, argv); }
