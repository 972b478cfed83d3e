#pragma once

#include <functional>

class QObject;

namespace velmora {

// SIGTERM, SIGHUP and SIGINT (the desktop ending the session, a terminal closed, Ctrl+C) are
// caught from this call on and kept until the program can close the normal way, so that none
// of them ends it without saving the roster. Call first thing, before the application exists.
// The handler never blocks.
void CatchTerminationSignals();

// Once the application exists: `onSignal` runs in the event loop after signals were caught,
// also after those caught before this call. Call once, from the user-interface thread.
void OnTerminationSignals(QObject* context, std::function<void()> onSignal);

}  // namespace velmora
