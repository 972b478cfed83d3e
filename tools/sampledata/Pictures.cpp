/*
 * Writes one BMP under Images for each distinct picture name used by the equipment, monster and
 * skill tables. Equipment rows are handled first, then monsters, with one shared `done` set so a
 * name is drawn only by the first row that uses it. Equipment and monster pictures start on a
 * kCyan background and have sizes picked by how many pictures came before them. The skill names
 * left over all get the same small icon. Monster looks come from an Lcg seeded with the monster's
 * name, so a name always gives the same creature.
 */
#include <algorithm>
#include <array>
#include <set>
#include <string>

#include "gamedb/GameDatabase.h"
#include "tools/sampledata/Random.h"
#include "tools/sampledata/SampleData.h"

namespace velmora {

namespace {

struct Size {
  int w;
  int h;
};

// Most pictures have the size of their picture list's cell; a few do not, so that the
// loader's centring and cropping show.
Size EquipmentSize(int index) {
  // Only indexes 4 and 7 modulo 9 differ, so pictures 4, 13, 22… are 120 × 170 and 7, 16, 25… are
  // 150 × 200.
  if (index % 9 == 4) return {120, 170};
  if (index % 9 == 7) return {150, 200};
  return {135, 190};
}

Size MonsterSize(int index) {
  // Only the third and sixth monster pictures drawn get other sizes.
  if (index == 2) return {90, 90};
  if (index == 5) return {110, 120};
  return {100, 100};
}

// First letter of each word, at most three, and a trailing "+" kept.
std::string Initials(const std::string& name) {
  // "Old Grey Stone Bear" gives "OGS", and "Sword+" gives "S" plus the kept "+", "S+"; repeated
  // spaces just keep wordStart set, and an empty name gives an empty string.
  std::string initials;
  bool wordStart = true;
  for (char ch : name) {
    if (ch == ' ') {
      wordStart = true;
    } else if (wordStart && initials.size() < 3) {
      initials.push_back(ch);
      wordStart = false;
    } else {
      wordStart = false;
    }
  }
  if (!name.empty() && name.back() == '+') initials.push_back('+');
  return initials;
}

// Colour of the creatures of each map (maps 1 to 12).
constexpr std::array<Rgb, 12> kMobHue = {{{150, 170, 200},
                                          {196, 150, 84},
                                          {70, 140, 60},
                                          {70, 110, 160},
                                          {130, 130, 140},
                                          {120, 90, 140},
                                          {170, 120, 80},
                                          {150, 60, 50},
                                          {80, 100, 130},
                                          {110, 120, 110},
                                          {140, 60, 90},
                                          {100, 40, 60}}};

Raster DrawMonster(const MonsterType& mob, Size size) {
  Raster r(size.w, size.h, kCyan);
  Lcg rng(HashText(mob.Name));
  // Map numbers below 1 take the first colour and those above 12 take the last.
  const Rgb hue = kMobHue[std::clamp<int>(mob.Map, 1, 12) - 1];
  const Rgb body = Shade(hue, rng.Range(-30, 30));
  const Rgb dark = Shade(body, -70);
  const int w = size.w;
  const int h = size.h;
  const int cx = w / 2;
  // The body centre sits at 58% of the height; rx spans 24–34% of the width and ry 16–24% of the
  // height.
  const int cy = h * 58 / 100;
  const int rx = w * rng.Range(24, 34) / 100;
  const int ry = h * rng.Range(16, 24) / 100;
  // Legs, tail and wings, then body and head over them.
  const int legs = 2 * rng.Range(1, 3);
  for (int k = 0; k < legs; ++k) {
    // The legs are evenly spaced across the body's width: with 2 legs, rx = 30 and cx = 50 they
    // stand at x = 35 and 65, and with 4 legs each one takes an eighth-step centre.
    const int x = cx - rx + rx * (2 * k + 1) / legs;
    r.Line({x, cy}, {x + rng.Range(-4, 4), h - 6}, dark, std::max(3, w / 16));
  }
  r.Line({cx + rx - 4, cy}, {w - 6, cy - rng.Range(5, h / 4)}, dark, 3);
  // One monster in three gets wings. The Range call runs either way, so what comes after it in the
  // rng sequence stays the same.
  if (rng.Range(0, 2) == 0) {
    const Rgb wing = Shade(body, 35);
    r.FillPolygon(
        std::array<Point, 3>{
            {{cx - rx / 3, cy - ry / 2}, {cx - rx / 4, 4}, {cx + rx / 3, cy - ry}}},
        wing);
    r.FillPolygon(std::array<Point, 3>{{{cx, cy - ry / 2}, {w - 8, 6}, {cx + rx, cy - ry / 2}}},
                  wing);
  }
  r.FillEllipse(cx, cy, rx + 2, ry + 2, dark);
  r.FillEllipse(cx, cy, rx, ry, body);
  // The head sits left of centre and above the body, drawn after the body so it overlaps it.
  const int hx = cx - rx * 2 / 3;
  const int hy = cy - ry - h / 10;
  const int hr = w * 15 / 100;
  if (rng.Range(0, 1) == 0) {  // horns
    r.Line({hx - hr / 2, hy - hr / 2}, {hx - hr, hy - hr * 2}, {230, 220, 190}, 3);
    r.Line({hx + hr / 2, hy - hr / 2}, {hx + hr, hy - hr * 2}, {230, 220, 190}, 3);
  }
  r.FillCircle(hx, hy, hr + 2, dark);
  r.FillCircle(hx, hy, hr, Shade(body, 15));
  // Creatures of map 6 and beyond get the other eye colour.
  const Rgb eye = mob.Map >= 6 ? Rgb{230, 40, 40} : Rgb{250, 230, 80};
  r.FillCircle(hx - hr / 3, hy - 2, std::max(1, hr / 5), eye);
  r.FillCircle(hx + hr / 3, hy - 2, std::max(1, hr / 5), eye);
  r.Line({hx - hr / 2, hy + hr / 2}, {hx + hr / 2, hy + hr / 2}, dark, 1);
  const std::string initials = Initials(mob.Name);
  // Scale 2 is used only when the initials fit within the body's width less 4 pixels; tx moves the
  // text rx / 5 to the right, away from the head.
  const int scale = Raster::TextWidth(initials, 2) <= 2 * rx - 4 ? 2 : 1;
  const int tx = cx - Raster::TextWidth(initials, scale) / 2 + rx / 5;
  const int ty = cy - Raster::TextHeight(scale) / 2;
  r.Text(tx + 1, ty + 1, initials, {20, 20, 20}, scale);
  r.Text(tx, ty, initials, kWhite, scale);
  return r;
}

// The same 38 × 38 icon, a 2-pixel frame around a filled bolt polygon, is used for every skill
// picture.
Raster DrawSkill() {
  Raster r(38, 38, {28, 40, 96});
  r.FillRect(0, 0, 38, 2, {200, 170, 80});
  r.FillRect(0, 36, 38, 2, {200, 170, 80});
  r.FillRect(0, 0, 2, 38, {200, 170, 80});
  r.FillRect(36, 0, 2, 38, {200, 170, 80});
  const std::array<Point, 6> bolt{{{22, 5}, {10, 21}, {18, 21}, {14, 33}, {28, 15}, {20, 15}}};
  r.FillPolygon(bolt, {255, 224, 90});
  return r;
}

WriteResult WriteImage(const OutputFolder& out, const std::string& picture, const Raster& r) {
  return out.Write(std::filesystem::path("Images") / (picture + ".bmp"), r.ToBmp());
}

}  // namespace

WriteResult WritePictures(const OutputFolder& out) {
  if (auto made = out.MakeFolder("Images"); !made) return made;
  const GameDatabase& db = Db();
  std::set<std::string> done;
  int index = 0;
  // Rows start at 1 and run up to HighSlot inclusive. insert(...).second is false for a name
  // already drawn, so a repeated name is skipped and index counts only the pictures actually
  // drawn.
  for (std::size_t row = 1; row <= db.Equipment.HighSlot(); ++row) {
    const EquipmentType& item = db.Equipment[row];
    if (item.Picture.empty() || !done.insert(item.Picture).second) continue;
    const Size size = EquipmentSize(index++);
    Raster r(size.w, size.h, kCyan);
    DrawEquipment(r, item.Kind, item.Grade, item.Picture.back() == '+');
    // The picture name is printed in the lower right corner, 3 pixels in from the edge.
    r.Text(size.w - Raster::TextWidth(item.Picture) - 3, size.h - 10, item.Picture, {40, 40, 48});
    if (auto written = WriteImage(out, item.Picture, r); !written) return written;
  }
  index = 0;
  for (std::size_t row = 1; row <= db.Monsters.HighSlot(); ++row) {
    const MonsterType& mob = db.Monsters[row];
    if (mob.Picture.empty() || !done.insert(mob.Picture).second) continue;
    if (auto written = WriteImage(out, mob.Picture, DrawMonster(mob, MonsterSize(index++)));
        !written)
      return written;
  }
  std::set<std::string> skills{"skill000"};  // the skill table's placeholder row uses it
  // std::set keeps the names in order and drops duplicates, so each remaining skill picture is
  // written once, in name order.
  for (std::size_t row = 1; row <= db.Skills.HighSlot(); ++row)
    if (!db.Skills[row].Picture.empty() && !done.contains(db.Skills[row].Picture))
      skills.insert(db.Skills[row].Picture);
  for (const std::string& picture : skills)
    if (auto written = WriteImage(out, picture, DrawSkill()); !written) return written;
  return {};
}

}  // namespace velmora
