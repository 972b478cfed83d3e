#pragma once

#include <QItemSelection>
#include <QProgressBar>
#include <QTreeWidget>
#include <QWidget>
#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "character/CurrentCharacter.h"
#include "draw/DrawList.h"
#include "gamedb/GameDatabase.h"
#include "monsters/MonsterList.h"
#include "monsters/MonsterSearch.h"
#include "monsters/MonsterView.h"
#include "monsters/SpawnFile.h"
#include "platform/FileSystem.h"
#include "ui/PaintBox.h"
#include "ui/PictureMenu.h"
#include "ui/MessageBoxes.h"
#include "ui/Page.h"
#include "ui/SearchField.h"
#include "ui/Skin.h"

namespace velmora {

struct PictureLists;

// The monster atlas: twelve map buttons, the list of the chosen map's monsters, the map with
// the spawn points of the selected monsters and the panel of the topmost selected one. Spawn
// files are read from the data folder through fileSystem; the current character colours a
// monster's level.
class MonsterPage : public Page {
  Q_OBJECT
 public:
  MonsterPage(const GameDatabase& db, const PictureLists& pictures,
              CurrentCharacter currentCharacter, std::filesystem::path dataFolder,
              MessageBoxes& messages = DesktopMessages(),
              SaveFileChooser& files = DesktopFileChooser(),
              FileSystem& fileSystem = SystemFileSystem(), QWidget* parent = nullptr);

  // Place 60, "pgMob", "Монстры".
  static PageEntry Entry();
  void RestoreSession(const SessionStore& store) override;
  void SaveSession(SessionStore& store) const override;

  // btnMapMob1..btnMapMob12 by map number; entry 0 is unused.
  std::array<GlyphButton*, kMobMapCount + 1> btnMapMob{};
  QTreeWidget* listMob;
  PaintBox* pbM;
  PaintBox* pbMob;
  QProgressBar* progDrawMob;
  // Finds monsters of all maps; a chosen one is shown as its map button and a click show it.
  SearchField* edSearch;

  const MonsterView& View() const { return view_; }

  void SelectMobMap(std::uint8_t mapNo);
  // The search text changed: the monsters that match are offered under the field.
  void edSearchChange(const QString& text);
  // A monster chosen among the results: its map made current, the monster alone selected in
  // the list and drawn.
  void ShowFoundMonster(std::uint16_t row);
  // Makes mapNo the current map with exactly the given monsters of it selected, and draws them
  // as one selection would; rows the map does not list are passed over.
  void ShowMonsters(std::uint8_t mapNo, const std::vector<std::uint16_t>& rows);
  // Draws the spawn points of the selected monsters on the current map and the panel of the
  // topmost one. Runs on every change of the list's selection and on every click on an entry.
  void listMobClick();
  // Redraws the shown monster panel, whose level colour follows the current character.
  void CurrentCharacterChanged() override;
  // Sets one monster's spawn points on the map view in its colour, without repainting it.
  void DrawMobSpawn(std::span<const SpawnPoint> points, Colour colour);
  void Retranslate() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateControls();
  // The search results for the text, as the drop-down list shows them.
  QList<SearchField::Result> FoundMonsters(const QString& text) const;
  // Tells screen readers how many monsters the list holds.
  void ShowListSummary();
  void ChangeSelection(const QItemSelection& selected, const QItemSelection& deselected);
  // The colour legend: each selected entry shows the colour its points are drawn in.
  void ShowSwatches();
  // Puts map mapNo on the map view over black: its picture, or black alone when it has none.
  void DrawMap(int mapNo);
  void DrawMonsterPanel(std::uint16_t row);

  const GameDatabase& db_;
  const PictureLists& pictures_;
  CurrentCharacter currentCharacter_;
  std::filesystem::path dataFolder_;
  MessageBoxes& messages_;
  FileSystem& fileSystem_;
  MonsterView view_;
  MonsterSearch search_;
  // The current map as the view shows it without points, composed once per choice of map.
  QImage shownMap_;
  int shownMapNo_ = -1;
  // Drawings so far, and their number when the mouse was last pressed on the list: a click
  // whose press changed the selection has been drawn already.
  int draws_ = 0;
  int drawsAtPress_ = -1;
};

}  // namespace velmora
