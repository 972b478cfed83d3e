#pragma once

#include <string_view>

namespace velmora {

// The start-up trace. With the environment variable VELMORA_TRACE_STARTUP set to anything but
// "" or "0", each phase is written to the error output as it is reached, one line each: the
// milliseconds since the process started (on Linux less the time it waited before main, which
// is not known) and the phase. Otherwise nothing is written.
void TraceStartup(std::string_view phase);

// Whether a value of VELMORA_TRACE_STARTUP (null when unset) switches the trace on.
bool StartupTraceWanted(const char* value);

}  // namespace velmora
