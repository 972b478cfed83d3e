#pragma once

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QWidget>
#include <cstdint>
#include <vector>

#include "gamedb/GameDatabase.h"
#include "quests/QuestView.h"
#include "ui/Page.h"
#include "ui/PaintBox.h"
#include "ui/SearchField.h"

namespace velmora {

struct PictureLists;

// The quest guide: the quest list, the chosen quest's level, name and path, its points one
// at a time and the map of the shown point with the markers of the quest's points on it.
// The page renders its QuestView; input becomes an operation on it.
class QuestPage : public Page {
  Q_OBJECT
 public:
  QuestPage(const GameDatabase& db, const PictureLists& pictures, QWidget* parent = nullptr);

  // Place 50, "pgQuest", "Квесты".
  static PageEntry Entry();
  void RestoreSession(const SessionStore& store) override;
  void SaveSession(SessionStore& store) const override;

  const QuestView& View() const { return view_; }

  QLabel* labQlevel;
  QLabel* labQl;
  QLabel* labQname;
  QLabel* labQn;
  QLabel* labPoint;
  QComboBox* cmbPoint;
  QLabel* labPcoord;
  QPushButton* btnQprev;
  QPushButton* btnQnext;
  QPushButton* btnPoint;
  QLabel* labQpoint;
  QLineEdit* edQpoint;
  QLabel* labQhint;
  QLineEdit* edQhint;
  QTreeWidget* listQ;
  PaintBox* pbQ;
  // Narrows the quest list by name, path or level.
  SearchField* edSearch;

  // One list row per quest of the quest table that matches the search, in table order.
  void FillQuestList();
  // The search text changed: the list shows the quests that match.
  void edSearchChange(const QString& text);

  // Point 0 shows the quest from its first point and rebuilds the point list; quest 0 is
  // the empty record.
  void ShowQuestPoint(std::uint8_t point, std::uint16_t quest);

  // Chooses a listed quest in the list and shows its point `point` (its first point for a point
  // it does not have), as choosing the quest and then that point does. A quest the list does not
  // show changes nothing.
  void ShowQuestAt(std::uint16_t quest, std::uint8_t point);

  void listQClick();
  void btnPointClick();
  void btnQnextClick();
  void btnQprevClick();
  // An entry chosen in the point list (-1: none).
  void cmbPointChange(int entry);

  void Retranslate() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateControls();
  void listQSelectionChange();
  // Puts the listed quests into the list, the chosen one selected when it is among them.
  void ShowListedQuests();
  // A click on the list at a row's index or below the rows.
  void listQLeftClick(int place);
  void Render();
  void RenderShow();
  // Tells screen readers how many quests the list shows and how many points the quest has.
  void ShowSummaries();

  const GameDatabase& db_;
  const PictureLists& pictures_;
  QuestView view_;
  // What has been put on the controls: the point list's entries and the latest show drawn.
  std::vector<std::uint8_t> renderedEntries_;
  int renderedShows_ = -1;
  // The number of shows when the mouse was last pressed on the list.
  int showsAtPress_ = -1;
};

}  // namespace velmora
