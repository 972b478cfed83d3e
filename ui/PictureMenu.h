#pragma once

#include <QObject>
#include <QPoint>
#include <QString>
#include <functional>

#include "ui/MessageBoxes.h"
#include "ui/SaveFileChooser.h"

class QAction;
class QMenu;

namespace velmora {

class PaintBox;

// The context menu of a drawing surface: copies its picture to the clipboard or saves it as a
// PNG file. It opens with the right mouse button, and with the Menu key or Shift+F10 while the
// surface has the focus, which the surface then takes from Tab and clicks.
class PictureMenu : public QObject {
  Q_OBJECT
 public:
  // `fileName` names what the surface shows now, for the file name the save dialog offers; an
  // empty name falls back to the surface's own accessible name.
  PictureMenu(PaintBox* box, std::function<QString()> fileName, MessageBoxes& messages,
              SaveFileChooser& files = DesktopFileChooser());

  QMenu* Menu() const { return menu_; }
  QAction* CopyAction() const { return copy_; }
  QAction* SaveAction() const { return save_; }

  void CopyPicture();
  // The menu's texts in the interface's language, and its name from the box's.
  void Retranslate();
  // Asks for a file and writes the picture there; a failed write is reported, cancelling does
  // nothing.
  void SavePicture();
  // Opens the menu at a place on the screen without waiting for the choice.
  void Popup(QPoint globalPos);

  // The file name offered for a picture of `name`: characters no file system takes become "_".
  static QString SuggestedFileName(const QString& name);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  PaintBox* box_;
  std::function<QString()> fileName_;
  MessageBoxes& messages_;
  SaveFileChooser& files_;
  QMenu* menu_;
  QAction* copy_;
  QAction* save_;
};

}  // namespace velmora
