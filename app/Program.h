#pragma once

#include <functional>

namespace velmora {

class TfrmMain;

// The whole program: the application with its skin and icon, the loading window, the main
// window and the event loop; returns the exit status. `onShown`, when given, runs once from
// the event loop right after the main window first appears (a test drives the program there).
int RunProgram(int argc, char** argv, std::function<void(TfrmMain&)> onShown = {});

}  // namespace velmora
