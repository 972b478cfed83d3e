#pragma once

#include <QStringList>

namespace velmora {

class TfrmMain;

// Uses the shown main window with key presses alone, each sent where the keyboard sends it
// (the focused widget, or the drop-down list open over it): Ctrl+N to the pages, Tab to the
// controls, Space, Enter, arrows and typing. A character made and saved with "Добавить" (the
// page tour's name, class and level), an item found with Ctrl+F and upgraded with a core
// button, the history walked with Alt+Left and Alt+Right, a monster drawn with Enter on its
// entry, a quest point shown. Returns a line for every press that did not have its effect.
QStringList TourByKeyboard(TfrmMain& frmMain);

}  // namespace velmora
