/*
 * Hands the command line to `gameMain` and returns its exit code.
 */
#include "app/Game.h"

int main(int argc, char** argv) {
    return ovandrel::gameMain(argc, argv);
}
