#pragma once

#include <QString>
#include <optional>

class QWidget;

namespace velmora {

// What a save dialog asks: its caption, the file name it offers first, the file types as a
// file dialog spells them ("PNG (*.png)") and the suffix added to a name typed without one.
struct SaveFileRequest {
  QString caption;
  QString suggestedName;
  QString filter;
  QString defaultSuffix;
};

// Asks where to save a file; tests answer instead of the dialog.
class SaveFileChooser {
 public:
  virtual ~SaveFileChooser() = default;
  // The path chosen, or nothing when the user cancelled.
  virtual std::optional<QString> ChooseSaveFile(QWidget* owner, const SaveFileRequest& request) = 0;
};

// The desktop's save dialog.
SaveFileChooser& DesktopFileChooser();

}  // namespace velmora
