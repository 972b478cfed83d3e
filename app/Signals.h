#pragma once

class QWidget;

namespace velmora {

// SIGTERM, SIGHUP and SIGINT (the desktop ending the session, a terminal closed, Ctrl+C)
// close the given window the normal way, so the roster is saved as on a user's close.
// Call once, from the user-interface thread, after the window exists.
void CloseOnTerminationSignals(QWidget* window);

}  // namespace velmora
