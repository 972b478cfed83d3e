#pragma once

#include <functional>

#include "ui/MessageBoxes.h"

namespace velmora {

class TfrmMain;

// The whole program: the application with its skin and icon, the loading window, the main
// window and the event loop; returns the exit status. `onShown`, when given, runs once from
// the event loop right after the main window first appears (a test drives the program there).
// Every message box of the run goes to `messages`.
int RunProgram(int argc, char** argv, std::function<void(TfrmMain&)> onShown = {},
               MessageBoxes& messages = DesktopMessages());

}  // namespace velmora
