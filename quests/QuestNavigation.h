#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "draw/DrawList.h"
#include "gamedb/Records.h"

namespace velmora {

inline constexpr std::uint8_t kQuestPointCount = 5;

// The quest page's point list: one entry per existing point, holding that point's number
// (so a quest with points 1 and 3 lists 1 and 3), and the selected entry (-1 for none).
struct PointChoice {
  std::vector<std::uint8_t> Entries;
  int Selected = -1;
  friend bool operator==(const PointChoice&, const PointChoice&) = default;
};

// Row `quest` of the quest table; row 0, a row outside the table and a table without
// slots all give the empty record.
const QuestType& QuestRecord(const Table<QuestType>& quests, std::size_t quest);

// Numbers of the points that exist (map number not 0), in order.
std::vector<std::uint8_t> QuestPointNumbers(const QuestType& quest);

// Map number of point `point` of the quest; 0 for a point outside 1..5.
std::uint8_t PointMapOf(const QuestType& quest, std::uint8_t point);

// The point the selected entry stands for; 0 when nothing (or nothing valid) is selected.
std::uint8_t SelectedPoint(const PointChoice& choice);

// The coordinates label of a point: "x x y". Nothing for a point outside 1..5, which leaves
// the label as it is.
std::optional<std::string> PointCoordinates(const QuestType& quest, std::uint8_t point);

// "Следующая": the entry to select (-1 for none, which shows the quest again from its first
// point), or nothing to do.
std::optional<int> NextPointEntry(int selected, int count);
// "Предыдущая": the entry to select, or nothing to do on the first point or with none.
std::optional<int> PreviousPointEntry(int selected);

// Adds the marker of point k (1..5) at the place of the quest coordinates (x, y).
void DrawPointMarker(DrawList& ops, std::uint8_t k, std::uint8_t x, std::uint8_t y);

// The colour of the ring around the shown point's marker.
inline constexpr Colour kShownPointRing{255, 215, 0};

// The ring that marks the shown point (x, y): a 2-pixel yellow frame between two dark 1-pixel
// lines, around the marker with a pixel's gap, so it stands out on any map and from the other
// markers; the marker keeps its place and picture.
void DrawShownPointRing(DrawList& ops, std::uint8_t x, std::uint8_t y);

// Whether map n (1..8) has a picture.
using MapLoaded = std::function<bool(int)>;

// The map of the current point and the markers of the quest's points on that same map, in
// point order, the current point's ringed. A loaded map is drawn; a missing one fills the picture black; a map number
// of 0 or above 8 draws no map and keeps what was drawn before.
DrawList QuestMapDrawing(const QuestType& quest, std::uint8_t current, const MapLoaded& loaded);

// What showing a quest point puts on the page.
struct QuestPointView {
  bool Rebuild = false;    // the point list was built afresh
  PointChoice Points;      // the point list afterwards
  std::uint8_t Shown = 0;  // the point whose map is drawn
  std::string Level;
  std::string Name;
  std::string Description;  // of the selected point
  std::string Path;
  DrawList Drawing;
};

// Shows point `point` of the quest, or with point 0 the quest from its first point with the
// point list rebuilt. `current` is the point list as it stands.
QuestPointView ComposeQuestPoint(const QuestType& quest, std::uint8_t point,
                                 const PointChoice& current, const MapLoaded& loaded);

}  // namespace velmora
