#include "platform/StartupTrace.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace velmora {

namespace {

using Clock = std::chrono::steady_clock;

// Taken while the program's static objects are made, before main: the time then, less what
// std::clock counts until then (the processor time on Linux, mostly the loading of the
// libraries; the time since the process started on Windows).
Clock::time_point ProcessStart() {
  const std::chrono::duration<double> before(static_cast<double>(std::clock()) / CLOCKS_PER_SEC);
  return Clock::now() - std::chrono::duration_cast<Clock::duration>(before);
}

const Clock::time_point kProcessStart = ProcessStart();
const bool kTracing = StartupTraceWanted(std::getenv("VELMORA_TRACE_STARTUP"));

}  // namespace

bool StartupTraceWanted(const char* value) {
  return value != nullptr && *value != '\0' && std::string_view(value) != "0";
}

void TraceStartup(std::string_view phase) {
  if (!kTracing) return;
  const std::chrono::duration<double, std::milli> since = Clock::now() - kProcessStart;
  std::fprintf(stderr, "velmora start-up %7.1f ms  %.*s\n", since.count(),
               static_cast<int>(phase.size()), phase.data());
}

}  // namespace velmora
