#include "quests/QuestView.h"

#include <utility>

namespace velmora {

QuestView::QuestView(const Table<QuestType>& quests, MapLoaded loaded)
    : quests_(quests), loaded_(std::move(loaded)) {}

std::vector<QuestView::Row> QuestView::Rows() const {
  std::vector<Row> rows;
  for (std::size_t row = 1; row <= quests_.HighSlot(); ++row) {
    const QuestType& quest = quests_[row];
    rows.push_back({std::to_string(quest.Level), quest.Name, quest.Path});
  }
  return rows;
}

void QuestView::ChooseQuest(std::uint16_t quest) {
  if (quest == quest_) return;
  quest_ = quest;
  ShowChosenQuest();
}

void QuestView::ChooseEntry(int entry) { points_.Selected = entry; }

void QuestView::ShowQuestPoint(std::uint8_t point, std::uint16_t quest) {
  QuestPointView view = ComposeQuestPoint(QuestRecord(quests_, quest), point, points_, loaded_);
  points_ = std::move(view.Points);
  shownPoint_ = view.Shown;
  labels_.Level = std::move(view.Level);
  labels_.Name = std::move(view.Name);
  labels_.Description = std::move(view.Description);
  labels_.Path = std::move(view.Path);
  drawing_ = std::move(view.Drawing);
  ++shows_;
  ShowCoordinates();
}

void QuestView::ShowChosenQuest() { ShowQuestPoint(0, quest_); }

void QuestView::ShowChosenPoint() { ShowQuestPoint(SelectedPoint(points_), quest_); }

void QuestView::NextPoint() {
  const int count = static_cast<int>(points_.Entries.size());
  if (const std::optional<int> entry = NextPointEntry(points_.Selected, count)) {
    points_.Selected = *entry;
    ShowChosenPoint();
  }
}

void QuestView::PreviousPoint() {
  if (const std::optional<int> entry = PreviousPointEntry(points_.Selected)) {
    points_.Selected = *entry;
    ShowChosenPoint();
  }
}

void QuestView::ChoosePoint(int entry) {
  ChooseEntry(entry);
  ShowCoordinates();
}

void QuestView::ShowCoordinates() {
  const std::uint8_t point = SelectedPoint(points_);
  if (point == 0) return;
  // Read from the quest chosen in the list, which a direct ShowQuestPoint may differ from.
  if (const std::optional<std::string> text = PointCoordinates(QuestRecord(quests_, quest_), point))
    labels_.Coordinates = *text;
}

}  // namespace velmora
