#pragma once

#include <optional>

#include "session/SessionStore.h"

namespace velmora {

// A window's top-left corner on the desktop.
struct WindowPlace {
  int X = 0;
  int Y = 0;
  friend bool operator==(const WindowPlace&, const WindowPlace&) = default;
};

// What the main window remembers of itself: the page shown and where the window stood.
struct WindowSession {
  // Far beyond any desktop, yet safe to add a window's size to.
  static constexpr long long kReach = 100000;
  static constexpr NumberSetting kX{"Window/X", -kReach, kReach};
  static constexpr NumberSetting kY{"Window/Y", -kReach, kReach};

  std::optional<int> Page;  // a tab of the window
  std::optional<WindowPlace> Place;
  friend bool operator==(const WindowSession&, const WindowSession&) = default;

  // A page the window, with `pages` tabs, does not have is none.
  static WindowSession Read(const SessionStore& store, int pages);
  void Write(SessionStore& store, int pages) const;

 private:
  static NumberSetting PageSetting(int pages) { return {"Window/Page", 0, pages - 1}; }
};

}  // namespace velmora
