#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "draw/DrawList.h"
#include "gamedb/Phrase.h"
#include "gamedb/Records.h"
#include "quests/QuestNavigation.h"
#include "quests/QuestSearch.h"

namespace velmora {

// The quest guide's whole state: the quest chosen in the list, the point list with its
// chosen entry, the point shown, the texts on the page and the map drawing of the latest
// show. The operations are what the page's handlers do.
class QuestView {
 public:
  // One list row per listed quest.
  struct Row {
    std::string Level;
    std::string Name;
    std::string Path;
    std::uint16_t Quest = 0;  // its row in the quest table
  };

  // What the labels show; question marks until a point has been shown.
  struct Labels {
    std::string Level = "?";
    std::string Name = "?";
    std::string Coordinates = "? x ?";
    std::string Description;
    std::string Path;
  };

  QuestView(const Table<QuestType>& quests, MapLoaded loaded);

  // One row per listed quest, in table order.
  std::vector<Row> Rows() const;

  // The quests the list shows, by table row: those that match the filter, in table order. The
  // handlers work with these rows, never with places in the list.
  const std::vector<std::uint16_t>& Listed() const { return listed_; }
  // The quest of list row `index`; 0 for none (-1, or past the end).
  std::uint16_t ListedQuest(int index) const;
  // The list row of a quest; -1 when it is not listed.
  int ListIndexOf(std::uint16_t quest) const;
  // For screen readers: how many quests the list shows ("2 квеста в списке") and how many
  // points the point list offers ("У квеста 3 точки"; nothing when it is empty).
  Phrase ListSummary() const;
  Phrase PointsSummary() const;

  const std::string& Filter() const { return filter_; }
  // Lists the quest table anew under the filter, after the quests file has been read.
  void ListQuests();
  // Narrows the list to the quests that match the text (empty: all); returns whether the
  // listed quests changed. The quest chosen and everything shown stay as they are.
  bool SetFilter(std::string_view text);

  std::uint16_t Quest() const { return quest_; }
  const PointChoice& Points() const { return points_; }
  std::uint8_t ShownPoint() const { return shownPoint_; }
  // The point of the chosen entry; 0 for none.
  std::uint8_t ChosenPoint() const { return SelectedPoint(points_); }
  const Labels& Shown() const { return labels_; }

  // The drawing of the latest show, over what the map picture held before, and the number
  // of shows so far: each show is drawn once.
  const DrawList& Drawing() const { return drawing_; }
  int Shows() const { return shows_; }

  // The list's selection moved (0: none): that quest is shown from its first point, as a
  // click shows it, so the page never holds one quest's texts with another's points. The
  // quest chosen already changes nothing.
  void ChooseQuest(std::uint16_t quest);
  // The point list's entry moved (-1: none); nothing is shown.
  void ChooseEntry(int entry);

  // Point 0 shows the quest from its first point with the point list rebuilt; any other
  // point keeps the point list as it stands. Quest 0 is the empty record. The coordinates
  // follow the chosen entry of the quest chosen in the list.
  void ShowQuestPoint(std::uint8_t point, std::uint16_t quest);
  // A click on the list: the chosen quest from its first point.
  void ShowChosenQuest();
  // "Показать": the chosen point of the chosen quest, with the point list as it stands.
  void ShowChosenPoint();
  // "Следующая": the next entry is shown; past the last, the quest from its first point.
  void NextPoint();
  // "Предыдущая": the entry before is shown; nothing on the first entry or with none.
  void PreviousPoint();
  // An entry chosen in the point list: only the coordinates follow it.
  void ChoosePoint(int entry);

 private:
  void ShowCoordinates();

  const Table<QuestType>& quests_;
  MapLoaded loaded_;
  QuestSearch search_;
  std::string filter_;
  std::vector<std::uint16_t> listed_;
  std::uint16_t quest_ = 0;
  PointChoice points_;
  std::uint8_t shownPoint_ = 0;
  Labels labels_;
  DrawList drawing_;
  int shows_ = 0;
};

}  // namespace velmora
