/*
 * Sets up the platform runtime, runs the startup and then hands control to the runtime; an
 * exception from the startup is printed and ends the program with 1.
 */
#include <cstdio>
#include <exception>

#include "platform/Application.h"
#include "shell/App.h"

int main(int argc, char** argv) {
    platform::Runtime runtime(argc, argv, {"Tintwell", "tintwell"});
    try {
        shell::startup::Main();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "Tintwell could not start: %s\n", e.what());
        return 1;
    }
    return runtime.Exec(shell::startup::TheApp());
}
