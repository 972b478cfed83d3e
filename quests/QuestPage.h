#pragma once

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QWidget>
#include <cstdint>

#include "quests/QuestNavigation.h"
#include "ui/PaintBox.h"

namespace velmora {

struct PictureLists;

// The quest guide: the quest list, the chosen quest's level, name and path, its points one
// at a time and the map of the shown point with the markers of the quest's points on it.
// The page's state is its controls.
class QuestPage : public QWidget {
  Q_OBJECT
 public:
  explicit QuestPage(const PictureLists& pictures, QWidget* parent = nullptr);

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

  // One list row per quest of the quest table, in table order.
  void FillQuestList();

  // Point 0 shows the quest from its first point and rebuilds the point list; quest 0 is
  // the empty record.
  void ShowQuestPoint(std::uint8_t point, std::uint16_t quest);

  void listQClick();
  void btnPointClick();
  void btnQnextClick();
  void btnQprevClick();
  void cmbPointChange();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateControls();
  std::uint16_t SelectedQuest() const;
  PointChoice CurrentPoints() const;
  void Paint(const DrawList& ops);

  const PictureLists& pictures_;
};

}  // namespace velmora
