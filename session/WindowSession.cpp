/*
 * Copies the window's page and corner between a WindowSession and a SessionStore; the page's range
 * is 0..pages-1 from the tab count given, and a corner needs both coordinates to read.
 */
#include "session/WindowSession.h"

namespace velmora {

WindowSession WindowSession::Read(const SessionStore& store, int pages) {
  WindowSession session;
  if (const auto page = store.Read(PageSetting(pages))) session.Page = static_cast<int>(*page);
  const auto x = store.Read(kX);
  const auto y = store.Read(kY);
  if (x && y) session.Place = WindowPlace{static_cast<int>(*x), static_cast<int>(*y)};
  return session;
}

void WindowSession::Write(SessionStore& store, int pages) const {
  if (Page) store.Write(PageSetting(pages), *Page);
  if (Place) {
    store.Write(kX, Place->X);
    store.Write(kY, Place->Y);
  }
}

}  // namespace velmora
