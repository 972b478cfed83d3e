/*
 * Builds pseudo-random spawn areas for each monster picture and packs them into bit-row files.
 * WriteSpawns walks the monster rows of Db() and skips empty and already-seen picture names. For
 * each new name it seeds SpawnPoints from that name, encodes the points with EncodeSpawn and
 * writes MobData/<picture>.dat. The folder is created first, and the first failed write returns
 * its error at once.
 */
#include <algorithm>
#include <set>
#include <string>

#include "gamedb/GameDatabase.h"
#include "tools/sampledata/Diamond.h"
#include "tools/sampledata/Random.h"
#include "tools/sampledata/SampleData.h"

namespace velmora {

namespace {

// A few round spawn areas, all well inside the diamond: dense in the middle, thinning out to
// the edge, as a monster's spawn places look on the map.
std::vector<Point> SpawnPoints(const std::string& picture) {
  // The generator is seeded only from the picture name, so a name's points do not depend on row
  // order. Every later rng call consumes the sequence, so reordering calls changes every file.
  Lcg rng(HashText(picture));
  std::vector<Point> points;
  const int clusters = rng.Range(2, 4);
  for (int c = 0; c < clusters; ++c) {
    // The centre is picked in quest coordinates between 25 and 230 and then converted to map
    // pixels.
    const Point centre = QuestToPixel(
        {static_cast<double>(rng.Range(25, 230)), static_cast<double>(rng.Range(25, 230))});
    const int radius = rng.Range(6, 22);
    const double density = 0.3 + 0.3 * rng.Unit();
    for (int dy = -radius; dy <= radius; ++dy)
      for (int dx = -radius; dx <= radius; ++dx) {
        // This is the squared distance scaled by radius², so 0 means the centre and 1 means the
        // rim.
        const double distance = static_cast<double>(dx * dx + dy * dy) / (radius * radius);
        // The keep chance falls from density at the centre to 0.3·density at the rim: density 0.5
        // gives 0.5 at the centre and 0.15 at the edge. Because of the short-circuit, Unit is
        // drawn only for points inside the circle.
        if (distance > 1.0 || rng.Unit() >= density * (1.0 - 0.7 * distance)) continue;
        const Point p{centre.x + dx, centre.y + dy};
        if (InsideDiamond(p.x, p.y, 2)) points.push_back(p);
      }
    // This tests the whole list, not just this cluster, so the centre is added only while nothing
    // has been kept yet. That guarantees EncodeSpawn a non-empty input.
    if (points.empty()) points.push_back(centre);
  }
  return points;
}

// Only the low 16 bits are written, high byte first.
void PutBigEndian16(std::vector<std::uint8_t>& out, int value) {
  out.push_back(static_cast<std::uint8_t>(value >> 8));
  out.push_back(static_cast<std::uint8_t>(value));
}

}  // namespace

// The header holds right, left and top, with no bottom: the row count follows from the file length
// and rowBytes. Empty input gives an empty file. Duplicate points set the same bit.
std::vector<std::uint8_t> EncodeSpawn(std::vector<Point> points) {
  std::vector<std::uint8_t> out;
  if (points.empty()) return out;
  int left = points[0].x;
  int right = points[0].x;
  int top = points[0].y;
  int bottom = points[0].y;
  for (const Point& p : points) {
    left = std::min(left, p.x);
    right = std::max(right, p.x);
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
  }
  PutBigEndian16(out, right);
  PutBigEndian16(out, left);
  PutBigEndian16(out, top);
  // Columns are rounded up to whole bytes: left 10 and right 19 give 10 columns, which is 2 bytes
  // per row.
  const std::size_t rowBytes = static_cast<std::size_t>(right - left + 1 + 7) / 8;
  out.resize(6 + rowBytes * static_cast<std::size_t>(bottom - top + 1), 0);
  for (const Point& p : points) {
    const int column = p.x - left;
    // Bits are filled least significant first. With left = 10, x = 19 is column 9, which sets bit
    // 1 of the row's second byte.
    out[6 + static_cast<std::size_t>(p.y - top) * rowBytes + column / 8] |=
        static_cast<std::uint8_t>(1u << (column % 8));
  }
  return out;
}

WriteResult WriteSpawns(const OutputFolder& out) {
  // The folder must exist before any file is written into it.
  if (auto made = out.MakeFolder("MobData"); !made) return made;
  const GameDatabase& db = Db();
  std::set<std::string> done;
  for (std::size_t row = 1; row <= db.Monsters.HighSlot(); ++row) {
    const std::string& picture = db.Monsters[row].Picture;
    // insert reports false for a name already written, so each picture gets one file.
    if (picture.empty() || !done.insert(picture).second) continue;
    const std::vector<std::uint8_t> bytes = EncodeSpawn(SpawnPoints(picture));
    if (auto written = out.Write(std::filesystem::path("MobData") / (picture + ".dat"), bytes);
        !written)
      return written;
  }
  return {};
}

}  // namespace velmora
