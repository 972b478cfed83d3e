// The quests file through the real reader, then every quest shown as the quest page shows it:
// from its first point, then "next" through the point list and "previous" back, each with
// the drawing of the map and the markers.
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzCheck.h"
#include "gamedb/Cp1251.h"
#include "quests/MarkerGeometry.h"
#include "quests/QuestNavigation.h"
#include "quests/QuestsFile.h"

namespace velmora::fuzz {
namespace {

void CheckDrawing(const DrawList& ops, const QuestType& quest, const MapLoaded& loaded) {
  int ringParts = 0;
  for (const DrawOp& op : ops) {
    if (const auto* picture = std::get_if<DrawPicture>(&op)) {
      if (picture->Source == PictureSource::Map) {
        FUZZ_REQUIRE(picture->Index >= 1 && picture->Index <= 8 && loaded(picture->Index));
        FUZZ_REQUIRE(picture->X == 0 && picture->Y == 0);
      } else {
        FUZZ_REQUIRE(picture->Source == PictureSource::Point);
        FUZZ_REQUIRE(picture->Index >= 0 && picture->Index < kQuestPointCount);
        FUZZ_REQUIRE(quest.PointMap[picture->Index + 1] != 0);
        // Every marker shows at least in part on the map.
        FUZZ_REQUIRE(picture->X > -kPointMarkerWidth && picture->X < kQuestMapWidth);
        FUZZ_REQUIRE(picture->Y > -kPointMarkerHeight && picture->Y < kQuestMapHeight);
      }
    } else if (const auto* fill = std::get_if<FillRect>(&op)) {
      const bool wholeMap = fill->X == 0 && fill->Y == 0 && fill->Width == kQuestMapWidth &&
                            fill->Height == kQuestMapHeight && fill->Colour == kBlack;
      // Else a part of the shown point's ring: twelve thin frames' sides around one marker.
      if (!wholeMap) {
        ++ringParts;
        FUZZ_REQUIRE(fill->Colour == kBlack || fill->Colour == kShownPointRing);
        FUZZ_REQUIRE(fill->Width >= 1 && fill->Height >= 1);
        FUZZ_REQUIRE(fill->Width <= kPointMarkerWidth + 10 &&
                     fill->Height <= kPointMarkerHeight + 10);
        // Within five pixels of a marker that shows at least in part.
        FUZZ_REQUIRE(fill->X > -kPointMarkerWidth - 5 &&
                     fill->X < kQuestMapWidth + 5 + kPointMarkerWidth);
        FUZZ_REQUIRE(fill->Y > -kPointMarkerHeight - 5 &&
                     fill->Y < kQuestMapHeight + 5 + kPointMarkerHeight);
      }
    } else {
      FUZZ_REQUIRE(!"a quest map draws no text");
    }
  }
  FUZZ_REQUIRE(ringParts == 0 || ringParts == 12);
}

// fromList: the point list is the one the quest gave, as on the page.
void CheckView(const QuestPointView& view, const QuestType& quest, const MapLoaded& loaded,
               bool fromList = true) {
  CheckDrawing(view.Drawing, quest, loaded);
  for (const std::string* text : {&view.Level, &view.Name, &view.Description, &view.Path})
    FUZZ_REQUIRE(IsUtf8(*text));
  const std::uint8_t point = SelectedPoint(view.Points);
  if (point != 0 && fromList) {
    FUZZ_REQUIRE(PointMapOf(quest, point) != 0);
    FUZZ_REQUIRE(PointCoordinates(quest, point).has_value());
  }
}

// One quest as the page walks it.
void WalkQuest(const QuestType& quest, const MapLoaded& loaded) {
  QuestPointView view = ComposeQuestPoint(quest, 0, {}, loaded);
  CheckView(view, quest, loaded);
  FUZZ_REQUIRE(view.Rebuild && view.Points.Entries == QuestPointNumbers(quest));
  PointChoice choice = view.Points;
  const int count = static_cast<int>(choice.Entries.size());
  FUZZ_REQUIRE(choice.Selected == (count == 0 ? -1 : 0));
  for (int steps = 0; steps <= count; ++steps) {
    const std::optional<int> next = NextPointEntry(choice.Selected, count);
    if (!next) break;
    choice.Selected = *next;
    view = ComposeQuestPoint(quest, SelectedPoint(choice), choice, loaded);
    CheckView(view, quest, loaded);
    if (view.Rebuild) choice = view.Points;
  }
  choice.Selected = count - 1;
  while (const std::optional<int> previous = PreviousPointEntry(choice.Selected)) {
    choice.Selected = *previous;
    CheckView(ComposeQuestPoint(quest, SelectedPoint(choice), choice, loaded), quest, loaded);
  }
  // Points and selections no list holds are shown as nothing, never read out of range.
  const std::pair<std::uint8_t, int> strays[] = {{6, 1000}, {255, -2}, {1, count}, {5, 0}};
  for (const auto& [point, selected] : strays)
    CheckView(ComposeQuestPoint(quest, point, PointChoice{{point, 0, 9}, selected}, loaded), quest,
              loaded, false);
}

}  // namespace
}  // namespace velmora::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace velmora;
  using namespace velmora::fuzz;
  static ScratchFolder scratch{"quests"};
  const std::filesystem::path& folder = scratch.Path();
  WriteInput(folder / "VM-quests.dat", data, size);
  Table<QuestType> quests;
  FUZZ_REQUIRE(LoadQuestsFile(folder, quests).has_value());
  const std::size_t records = std::min(size / kQuestRecordSize, kMaxQuests);
  FUZZ_REQUIRE(quests.HighSlot() == records);
  FUZZ_REQUIRE(quests.SlotCount() == (records == 0 ? 1 : records + 1));

  for (std::size_t q = 0; q <= quests.HighSlot() + 1; ++q) {
    const QuestType& quest = QuestRecord(quests, q);
    FUZZ_REQUIRE(Utf8Length(quest.Name) <= 50 && Utf8Length(quest.Path) <= 30);
    for (int k = 1; k <= kQuestPointCount; ++k) FUZZ_REQUIRE(Utf8Length(quest.PointText[k]) <= 30);
    // Some maps loaded, some missing, differently for each quest.
    const unsigned mask = static_cast<unsigned>(q * 37 + size) & 0xFF;
    const MapLoaded loaded = [mask](int map) {
      return map >= 1 && map <= 8 && (mask >> (map - 1) & 1) != 0;
    };
    WalkQuest(quest, loaded);
  }
  return 0;
}
