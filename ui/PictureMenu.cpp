/*
 * Gives a drawing surface a context menu that copies its current picture to the clipboard or
 * writes it to a chosen PNG file. The menu object is parented to the box and watches the box's
 * events through an event filter. A right-click opens the menu at the mouse, the Menu key or
 * Shift+F10 opens it at the box's centre, and a language change renames it. Saving asks the
 * injected file chooser and reports through the injected message boxes.
 */
#include "ui/PictureMenu.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QGuiApplication>
#include <QImageWriter>
#include <QKeyEvent>
#include <QMenu>
#include <QSaveFile>
#include <expected>
#include <utility>

#include "ui/PaintBox.h"

namespace velmora {

namespace {

// Written through a temporary file, so a failed write leaves no file and no old one damaged.
std::expected<void, QString> WritePng(const QImage& picture, const QString& path) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return std::unexpected(file.errorString());
  QImageWriter writer(&file, "png");
  if (!writer.write(picture)) {
    // Discards the temporary file, so the target path is left as it was.
    file.cancelWriting();
    return std::unexpected(writer.errorString());
  }
  if (!file.commit()) return std::unexpected(file.errorString());
  return {};
}

// Shift alone counts: plain F10 and Ctrl+Shift+F10 do not open the menu.
bool OpensMenu(const QKeyEvent& key) {
  return key.key() == Qt::Key_Menu ||
         (key.key() == Qt::Key_F10 && key.modifiers() == Qt::ShiftModifier);
}

}  // namespace

PictureMenu::PictureMenu(PaintBox* box, std::function<QString()> fileName, MessageBoxes& messages,
                         SaveFileChooser& files)
    : QObject(box),
      box_(box),
      fileName_(std::move(fileName)),
      messages_(messages),
      files_(files),
      menu_(new QMenu(box)) {
  menu_->setAccessibleName(box->accessibleName());
  copy_ = menu_->addAction(QString(), this, &PictureMenu::CopyPicture);
  save_ = menu_->addAction(QString(), this, &PictureMenu::SavePicture);
  // Must follow the two actions, whose texts it sets.
  Retranslate();
  // Key presses reach the filter only while the box can hold the focus.
  box->setFocusPolicy(Qt::StrongFocus);
  box->installEventFilter(this);
}

void PictureMenu::Retranslate() {
  menu_->setAccessibleName(box_->accessibleName());
  copy_->setText(tr("Копировать изображение"));
  save_->setText(tr("Сохранить как PNG..."));
}

void PictureMenu::CopyPicture() { QGuiApplication::clipboard()->setImage(box_->Picture()); }

void PictureMenu::SavePicture() {
  QString name = fileName_ ? fileName_() : QString();
  // Covers both a missing callback and a name made only of blanks.
  if (name.trimmed().isEmpty()) name = box_->accessibleName();
  const std::optional<QString> path =
      files_.ChooseSaveFile(box_, {.caption = tr("Сохранить изображение"),
                                   .suggestedName = SuggestedFileName(name),
                                   .filter = QStringLiteral("PNG (*.png)"),
                                   .defaultSuffix = QStringLiteral("png")});
  // No path means the user cancelled: nothing is written or reported.
  if (!path) return;
  if (const auto written = WritePng(box_->Picture(), *path); !written) {
    messages_.Error(box_, GeneralErrorCaption(),
                    tr("Не удалось сохранить изображение в файл %1: %2")
                        .arg(QDir::toNativeSeparators(*path), written.error()));
  }
}

void PictureMenu::Popup(QPoint globalPos) { menu_->popup(globalPos); }

QString PictureMenu::SuggestedFileName(const QString& name) {
  QString file = name.trimmed();
  for (QChar& c : file)
    if (c.unicode() < 0x20 || QStringLiteral("\\/:*?\"<>|").contains(c)) c = u'_';
  return file + QStringLiteral(".png");
}

bool PictureMenu::eventFilter(QObject* watched, QEvent* event) {
  if (watched == box_) {
    // The page has named its box anew by now: the page hears of a new language before its boxes.
    if (event->type() == QEvent::LanguageChange) Retranslate();
    if (event->type() == QEvent::ContextMenu) {
      Popup(static_cast<QContextMenuEvent*>(event)->globalPos());
      // Returning true consumes the event, so the box's own handling never sees it.
      return true;
    }
    if (event->type() == QEvent::KeyPress && OpensMenu(*static_cast<QKeyEvent*>(event))) {
      Popup(box_->mapToGlobal(box_->rect().center()));
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace velmora
