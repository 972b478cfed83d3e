#include <gtest/gtest.h>

#include "platform/StartupTrace.h"

namespace velmora {
namespace {

// Any value switches the trace on but an empty one and "0"; unset it stays off.
TEST(StartupTrace, VariableSwitchesItOnUnlessEmptyOrZero) {
  struct Case {
    const char* value;
    bool on;
  };
  const Case cases[] = {{nullptr, false}, {"", false}, {"0", false}, {"1", true}, {"yes", true}};
  for (const Case& c : cases)
    EXPECT_EQ(StartupTraceWanted(c.value), c.on) << (c.value ? c.value : "unset");
}

}  // namespace
}  // namespace velmora
