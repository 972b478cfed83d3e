#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace velmora {

class TfrmMain;

// What the tour types into the character page and saves with "Добавить".
inline constexpr char kTourCharacterName[] = "Странник";
inline constexpr int kTourCharacterLevel = 120;

// Uses every page of the shown main window as a user would, with mouse clicks and keystrokes
// on the real controls, in tab order: a character changed and saved into the roster, an item
// upgraded with a craft bonus, two slots and force options, four monsters drawn on a map, a
// quest point shown, the information page. After each page's clicks `visited` (if given) is
// called with the page's tab index, the page still current. Returns a line for every click
// that did not have its effect; empty when all did.
QStringList TourEveryPage(TfrmMain& frmMain, const std::function<void(int)>& visited = {});

}  // namespace velmora
