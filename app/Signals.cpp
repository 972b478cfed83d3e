#include "app/Signals.h"

#include <QObject>
#include <QSocketNotifier>
#include <utility>

#ifndef _WIN32
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#endif

namespace velmora {

#ifndef _WIN32

namespace {

// [0] is written by the handler, [1] read by the event loop; both ends are non-blocking.
int signalPipe[2] = {-1, -1};

// Only async-signal-safe work here: one byte down the pipe, handled in the event loop. A full
// pipe already holds a close that is pending, so a byte that does not fit is simply dropped.
void OnSignal(int) {
  const int saved = errno;
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = ::write(signalPipe[0], &byte, 1);
  errno = saved;
}

}  // namespace

void CatchTerminationSignals() {
  if (signalPipe[0] >= 0 ||
      ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, signalPipe) != 0)
    return;
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int signal : {SIGTERM, SIGHUP, SIGINT}) ::sigaction(signal, &action, nullptr);
}

void OnTerminationSignals(QObject* context, std::function<void()> onSignal) {
  CatchTerminationSignals();
  if (signalPipe[1] < 0) return;
  // Bytes written before the notifier exists wake it as soon as the event loop runs.
  auto* notifier = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, context);
  QObject::connect(notifier, &QSocketNotifier::activated, context,
                   [onSignal = std::move(onSignal)] {
                     char bytes[256];
                     while (::read(signalPipe[1], bytes, sizeof bytes) > 0) {
                     }
                     onSignal();
                   });
}

#else

void CatchTerminationSignals() {}
void OnTerminationSignals(QObject*, std::function<void()>) {}

#endif

}  // namespace velmora
