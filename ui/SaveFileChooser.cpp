/*
 * Answers the save-file question with a modal Qt file dialog, built and shown anew for each call.
 */
#include "ui/SaveFileChooser.h"

#include <QFileDialog>

namespace velmora {

namespace {

class DialogFileChooser final : public SaveFileChooser {
 public:
  std::optional<QString> ChooseSaveFile(QWidget* owner, const SaveFileRequest& request) override {
    QFileDialog dialog(owner, request.caption, QString(), request.filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // AnyFile accepts a name that does not exist yet.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(request.defaultSuffix);
    // Preselects the offered name in the dialog's name field.
    dialog.selectFile(request.suggestedName);
    // A rejected dialog and an empty selection both count as cancelled.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().front();
  }
};

}  // namespace

// Made when first asked for, not before main.
SaveFileChooser& DesktopFileChooser() {
  static DialogFileChooser chooser;
  return chooser;
}

}  // namespace velmora
