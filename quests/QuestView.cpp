/*
 * Carries out the quest guide's state changes. Filtering keeps listed_ as table rows. Choosing a
 * quest or a point ends in ShowQuestPoint, which builds the labels, the point list and the drawing
 * in one step and counts the show, so a caller can tell a new drawing from Shows() having grown.
 */
#include "quests/QuestView.h"

#include <algorithm>
#include <utility>

namespace velmora {

QuestView::QuestView(const Table<QuestType>& quests, MapLoaded loaded)
    : quests_(quests), loaded_(std::move(loaded)) {
  // The search is built here because SetFilter reads search_ but never builds it.
  ListQuests();
}

std::vector<QuestView::Row> QuestView::Rows() const {
  std::vector<Row> rows;
  rows.reserve(listed_.size());
  for (const std::uint16_t row : listed_) {
    const QuestType& quest = quests_[row];
    rows.push_back({std::to_string(quest.Level), quest.Name, quest.Path, row});
  }
  return rows;
}

std::uint16_t QuestView::ListedQuest(int index) const {
  // An out-of-range index gives 0, the empty record, instead of reading past listed_.
  return index >= 0 && index < static_cast<int>(listed_.size()) ? listed_[index] : 0;
}

int QuestView::ListIndexOf(std::uint16_t quest) const {
  const auto found = std::find(listed_.begin(), listed_.end(), quest);
  return found == listed_.end() ? -1 : static_cast<int>(found - listed_.begin());
}

Phrase QuestView::ListSummary() const {
  return SayN("QuestView", "%n квестов в списке").Count(static_cast<long long>(listed_.size()));
}

Phrase QuestView::PointsSummary() const {
  if (points_.Entries.empty()) return {};
  return SayN("QuestView", "У квеста %n точек")
      .Count(static_cast<long long>(points_.Entries.size()));
}

void QuestView::ListQuests() {
  // Rebuilding the search refolds the freshly read table; without this step Find would keep
  // matching the old quests.
  search_ = QuestSearch(quests_);
  listed_ = search_.Find(filter_);
}

bool QuestView::SetFilter(std::string_view text) {
  filter_ = text;
  std::vector<std::uint16_t> listed = search_.Find(filter_);
  // Reporting no change lets the caller skip refilling the list, for example when more typed text
  // still matches the same quests.
  if (listed == listed_) return false;
  listed_ = std::move(listed);
  return true;
}

void QuestView::ChooseQuest(std::uint16_t quest) {
  if (quest == quest_) return;
  quest_ = quest;
  ShowChosenQuest();
}

void QuestView::ChooseEntry(int entry) { points_.Selected = entry; }

void QuestView::ShowQuestPoint(std::uint8_t point, std::uint16_t quest) {
  // The current point list is passed in, so ComposeQuestPoint can either carry it over or replace
  // it, depending on the point asked for.
  QuestPointView view = ComposeQuestPoint(QuestRecord(quests_, quest), point, points_, loaded_);
  points_ = std::move(view.Points);
  shownPoint_ = view.Shown;
  labels_.Level = std::move(view.Level);
  labels_.Name = std::move(view.Name);
  labels_.Description = std::move(view.Description);
  labels_.Path = std::move(view.Path);
  drawing_ = std::move(view.Drawing);
  // This counts up on every call, even one that repeats the last show, so each call yields a
  // drawing to paint.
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
  // The chosen point is shown whole: its map, markers, description and coordinates.
  if (SelectedPoint(points_) != 0) ShowChosenPoint();
}

void QuestView::ShowCoordinates() {
  const std::uint8_t point = SelectedPoint(points_);
  // With no chosen entry, the coordinates label keeps its previous text.
  if (point == 0) return;
  // Read from the quest chosen in the list, which a direct ShowQuestPoint may differ from.
  if (const std::optional<std::string> text = PointCoordinates(QuestRecord(quests_, quest_), point))
    labels_.Coordinates = *text;
}

}  // namespace velmora
