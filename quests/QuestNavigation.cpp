/*
 * Computes the quest page's state from one quest record without touching any widget: the existing
 * points, moves through them, the labels, and a draw list for the map and its markers.
 * ComposeQuestPoint joins these for one show, choosing the point whose map is drawn and the entry
 * whose description is shown. The point arrays are indexed by point number, and IsPoint keeps each
 * such index within 1..5.
 */
#include "quests/QuestNavigation.h"

#include "quests/MarkerGeometry.h"

namespace velmora {

namespace {

constexpr int kMapCount = 8;

bool IsPoint(std::uint8_t point) { return point >= 1 && point <= kQuestPointCount; }

}  // namespace

const QuestType& QuestRecord(const Table<QuestType>& quests, std::size_t quest) {
  return quests[quest];
}

// Example: maps 2, 0, 2, 0, 0 for points 1..5 give {1, 3}.
std::vector<std::uint8_t> QuestPointNumbers(const QuestType& quest) {
  std::vector<std::uint8_t> numbers;
  for (std::uint8_t k = 1; k <= kQuestPointCount; ++k)
    if (quest.PointMap[k] != 0) numbers.push_back(k);
  return numbers;
}

std::uint8_t PointMapOf(const QuestType& quest, std::uint8_t point) {
  return IsPoint(point) ? quest.PointMap[point] : 0;
}

// A Selected of -1, or one past the end, gives 0.
std::uint8_t SelectedPoint(const PointChoice& choice) {
  if (choice.Selected < 0 || static_cast<std::size_t>(choice.Selected) >= choice.Entries.size())
    return 0;
  const std::uint8_t point = choice.Entries[static_cast<std::size_t>(choice.Selected)];
  return IsPoint(point) ? point : 0;
}

std::optional<std::string> PointCoordinates(const QuestType& quest, std::uint8_t point) {
  if (!IsPoint(point)) return std::nullopt;
  return std::to_string(quest.PointX[point]) + " x " + std::to_string(quest.PointY[point]);
}

// With three entries, 0 gives 1, 1 gives 2, 2 gives -1, and 3 or more gives nothing.
std::optional<int> NextPointEntry(int selected, int count) {
  if (selected >= count) return std::nullopt;
  // Past the last entry the selection becomes empty.
  return selected + 1 < count ? selected + 1 : -1;
}

std::optional<int> PreviousPointEntry(int selected) {
  if (selected <= 0) return std::nullopt;
  return selected - 1;
}

void DrawPointMarker(DrawList& ops, std::uint8_t k, std::uint8_t x, std::uint8_t y) {
  if (!IsPoint(k)) return;
  const MarkerPlace place = PointMarkerPlace(x, y);
  ops.push_back(DrawPicture{place.Left, place.Top, PictureSource::Point, k - 1});
}

void DrawShownPointRing(DrawList& ops, std::uint8_t x, std::uint8_t y) {
  const MarkerPlace place = PointMarkerPlace(x, y);
  // Each frame is four bars: top and bottom span the full width, and the sides are shortened by
  // the thickness so the corners are not filled twice.
  const auto frame = [&ops](int left, int top, int size, int thickness, Colour colour) {
    ops.push_back(FillRect{left, top, size, thickness, colour});
    ops.push_back(FillRect{left, top + size - thickness, size, thickness, colour});
    ops.push_back(FillRect{left, top + thickness, thickness, size - 2 * thickness, colour});
    ops.push_back(
        FillRect{left + size - thickness, top + thickness, thickness, size - 2 * thickness, colour});
  };
  // With the 16-pixel marker, black lies 5 pixels out, the ring 4 and 3 pixels out, and black
  // again at 2, leaving pixel 1 clear. The outer frame is 26 pixels square.
  frame(place.Left - 5, place.Top - 5, kPointMarkerWidth + 10, 1, kBlack);
  frame(place.Left - 4, place.Top - 4, kPointMarkerWidth + 8, 2, kShownPointRing);
  frame(place.Left - 2, place.Top - 2, kPointMarkerWidth + 4, 1, kBlack);
}

DrawList QuestMapDrawing(const QuestType& quest, std::uint8_t current, const MapLoaded& loaded) {
  DrawList ops;
  const std::uint8_t map = PointMapOf(quest, current);
  if (map >= 1 && map <= kMapCount) {
    if (loaded && loaded(map))
      ops.push_back(DrawPicture{0, 0, PictureSource::Map, map});
    else
      ops.push_back(FillRect{0, 0, kQuestMapWidth, kQuestMapHeight, kBlack});
  }
  for (std::uint8_t k = 1; k <= kQuestPointCount; ++k) {
    // When the current point lies outside 1..5 its map is 0, so the first test skips every point
    // and no marker is drawn.
    if (quest.PointMap[k] == 0 || quest.PointMap[k] != map) continue;
    if (k == current) DrawShownPointRing(ops, quest.PointX[k], quest.PointY[k]);
    DrawPointMarker(ops, k, quest.PointX[k], quest.PointY[k]);
  }
  return ops;
}

QuestPointView ComposeQuestPoint(const QuestType& quest, std::uint8_t point,
                                 const PointChoice& current, const MapLoaded& loaded) {
  QuestPointView view;
  view.Rebuild = point == 0;
  std::uint8_t shown = point;
  if (view.Rebuild) {
    view.Points.Entries = QuestPointNumbers(quest);
    // An empty list selects nothing and falls back to point 1, whose map is 0, so nothing is
    // drawn.
    view.Points.Selected = view.Points.Entries.empty() ? -1 : 0;
    // The first point of the list; a quest whose point 1 is missing starts at the point
    // that comes first.
    shown = view.Points.Entries.empty() ? 1 : view.Points.Entries.front();
  } else {
    // Otherwise the list stays as given, and `point` is drawn even if no entry holds it.
    view.Points = current;
  }
  view.Shown = shown;
  view.Drawing = QuestMapDrawing(quest, shown, loaded);
  view.Level = std::to_string(quest.Level);
  view.Name = quest.Name;
  const std::uint8_t selected = SelectedPoint(view.Points);
  // The description follows the selected entry, not `shown`; with no valid selection it stays
  // empty.
  if (selected != 0) view.Description = quest.PointText[selected];
  view.Path = quest.Path;
  return view;
}

}  // namespace velmora
