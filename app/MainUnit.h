#pragma once

#include <QMainWindow>
#include <QTabWidget>
#include <QTreeWidget>
#include <QWidget>
#include <array>
#include <cstdint>

#include "ui/PaintBox.h"
#include "ui/PictureLists.h"
#include "ui/Skin.h"
#include "character/Roster.h"

namespace velmora {

class CharacterPage;
class EquipmentPage;
class TfrmLoad;

// The main window: the seven pages, the picture lists and the state they share.
class TfrmMain : public QMainWindow {
  Q_OBJECT
 public:
  explicit TfrmMain(TfrmLoad* frmLoad);
  ~TfrmMain() override;

  // Picture lists, with their built-in entries.
  PictureLists Pictures;

  QTabWidget* pg;
  QWidget* pgChar;
  QWidget* pgEquipment;
  QWidget* pgAccessory;
  QWidget* pgItems;
  QWidget* pgQuest;
  QWidget* pgMob;
  QWidget* pgInfo;

  PaintBox* pbQ;
  PaintBox* pbM;
  PaintBox* pbMob;
  QTreeWidget* listQ;

  // The roster: slot 0 is the current character.
  Roster Chars;

  CharacterPage* characterPage() { return characterPage_; }
  EquipmentPage* equipmentPage() { return equipmentPage_; }

  // Steps of the loading sequence that belong to the equipment page.
  void PrepareForceButtons();
  void DrawItemCard(std::uint16_t item, bool newItem, bool addToHistory);
  void PrepareCharacterPage();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void FormCreate();
  void FormClose();
  void CreatePages();
  void CreateBuiltInPictures();
  void LoadRoster();

  TfrmLoad* frmLoad_;
  CharacterPage* characterPage_ = nullptr;
  EquipmentPage* equipmentPage_ = nullptr;
};

}  // namespace velmora
