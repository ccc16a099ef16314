/*
 * Hands the command line to `scriptMain` and returns its exit code.
 */
#include "app/ScriptPlayer.h"

int main(int argc, char** argv) {
    return ovandrel::scriptMain(argc, argv);
}
