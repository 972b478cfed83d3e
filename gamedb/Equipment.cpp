/*
 * Fills the equipment table from two constant tables: six weapon kinds of ten rows each become
 * kinds 1 to 6, and three armour kinds become kinds 7 to 9. BuildEquipmentTable sizes the table
 * and passes one running row counter first to FillWeapons and then to FillArmour, so armour rows
 * follow the 60 weapon rows directly. Kind and weapon grade numbers come from array order, while
 * armour grades are stored explicitly because grade 7 is absent. Each armour grade expands into
 * four part rows, or eight class-tagged rows for grades 9 and 10, which brings the total to 192
 * rows.
 */
#include <cstddef>
#include <cstdint>
#include <string>

#include "gamedb/GameDatabase.h"

namespace velmora {

namespace {

// One weapon row; its grade is its position in the kind (1 to 10).
struct WeaponRow {
  // Copied into the row's Name as given; weapon names never get a class tag, since only armour
  // grades 9 and 10 are split by class.
  const char* name;
  // Picture code copied as is; codes such as GS05+ are plain text to this file and get no special
  // handling.
  const char* picture;
  std::uint16_t stat[3];    // Attack, Magic, Hit Rate
  std::uint16_t req[2][3];  // [class][STR, INT, DEX]
  // Copied into Description unchanged; a weapon row has one text for both classes.
  const char* description;
};

struct WeaponKind {
  // Part number written to all ten rows of the kind; the weapon kinds here use parts 5, 6 and 7,
  // two kinds each, while armour uses parts 1 to 4.
  std::uint8_t part;
  // Exactly ten rows, and their order sets the grade: the first is grade 1 and the last grade 10,
  // so inserting or reordering rows changes grades and the minimum level that grades 9 and 10
  // receive.
  WeaponRow grades[10];
};

// One armour grade of a kind: the four parts share the picture, the values and the
// description; grades 9 and 10 expand into the first class's four variants, then the
// second class's, named "<name> (<class tag>)", each keeping only its own requirements.
struct ArmourGrade {
  // Stored explicitly because the array skips grade 7; it decides both the minimum level and
  // whether the grade expands into class variants (9 and above) or into four shared rows.
  std::uint8_t grade;
  // One picture code serves all four parts and, for grades 9 and 10, both class variants, so up to
  // eight rows share it.
  const char* picture;
  std::uint16_t stat[2];       // Defense, Defense Rate
  // Indexed by part - 1, so part 1 takes the first name; a variant adds its class tag after it.
  const char* names[4];        // gloves, boots, helm, suit
  std::uint16_t req[4][2][3];  // [part][class][STR, INT, DEX]
  // A brace holding one text leaves the second element null through aggregate initialisation, and
  // FillArmourRow then falls back to the first text.
  const char* description[2];  // [class]; a null second text means the same as the first
};

struct ArmourKind {
  // Appended as " (tag)" to a variant's name, indexed by variant - 1; the second variant of kind
  // 7's grade 9 suit becomes "Shineguard Plate (FS)".
  const char* classTag[2];
  // Nine entries per kind, four rows each below grade 9 and eight at 9 and 10: 7 × 4 + 2 × 8 = 44
  // rows a kind.
  ArmourGrade grades[9];  // 1 to 6, 8, 9, 10
};

// Kinds 8 and 9 share the grade 8 set text.
constexpr const char* kOsmiumFiberSet =
    "Osmium fiber armor set that is ornate with high-class quartz to compensate the magic "
    "reaction power which was greatly decreased during the manufacturing process.";

// Rows in grade order. Where the game's figures were not at hand, the values between a
// kind's first and last grade follow the Great Sword's curve, and armour requirements grow
// by part from gloves to suit.
// clang-format off
constexpr WeaponKind kWeaponKinds[] = {
    // Kind 1
    {5,
     {
      {"Great Sword", "GS00", {6, 4, 8}, {{26, 3, 3}, {0, 0, 0}},
       "A plain two-handed training sword, heavy enough to teach a recruit the weight of real "
       "combat."},
      {"Iron Great Sword", "GS01", {30, 15, 102}, {{74, 8, 8}, {0, 0, 0}},
       "A great sword of forged iron, blunt-edged but dependable and hard to break."},
      {"Damascus Great Sword", "GS02", {54, 27, 198}, {{129, 14, 14}, {0, 0, 0}},
       "A great sword of folded Damascus steel whose rippled blade keeps its edge through "
       "long battles."},
      {"Shadowsteel Great Sword", "GS03", {78, 38, 292}, {{187, 21, 21}, {0, 0, 0}},
       "A great sword of dark Shadowsteel that swallows the light and bites deep into armour."},
      {"Bluestin Great Sword", "GS04", {102, 50, 388}, {{248, 28, 28}, {0, 0, 0}},
       "A great sword of Bluestin, the oceanic metal, that glows faintly blue when it "
       "strikes."},
      {"Titanium Great Sword", "GS05", {126, 62, 484}, {{312, 35, 35}, {0, 0, 0}},
       "A great sword of Titanium, lighter than its size suggests and strong enough to cleave "
       "plate."},
      {"Shadowtitanium Great Sword", "GS05+", {150, 73, 579}, {{312, 35, 21}, {0, 0, 0}},
       "A great sword of Titanium tempered with Shadowsteel, darker and sharper than plain "
       "Titanium."},
      {"Osmium Great Sword", "GS06", {174, 85, 674}, {{438, 49, 49}, {0, 0, 0}},
       "A great sword of Osmium, the strongest metal of the age, forged only by the most "
       "patient smiths."},
      {"Redosmium Great Sword", "GS06+", {198, 97, 770}, {{438, 49, 49}, {0, 0, 0}},
       "A great sword of red-hued Osmium whose blade seems to burn with the heat of the "
       "forge."},
      {"Mithril Great Sword", "GS07", {222, 109, 866}, {{540, 60, 60}, {0, 0, 0}},
       "A great sword of Mithril, the legendary metal, light as a breath and harder than any "
       "steel."},
     }},
    // Kind 2
    {5,
     {
      {"Daikatana", "DK00", {6, 4, 8}, {{20, 3, 9}, {0, 0, 0}},
       "A long training daikatana with a single edge, made to teach reach and timing."},
      {"Iron Daikatana", "DK01", {30, 15, 103}, {{57, 8, 25}, {0, 0, 0}},
       "An iron daikatana with a long, plain blade that trades elegance for endurance."},
      {"Damascus Daikatana", "DK02", {53, 28, 199}, {{100, 14, 43}, {0, 0, 0}},
       "A daikatana of Damascus steel whose patterned edge stays sharp stroke after stroke."},
      {"Shadowsteel Daikatana", "DK03", {77, 39, 294}, {{145, 21, 63}, {0, 0, 0}},
       "A Shadowsteel daikatana with a dark blade that is hard to follow in the heat of "
       "battle."},
      {"Bluestin Daikatana", "DK04", {101, 51, 391}, {{193, 28, 83}, {0, 0, 0}},
       "A Bluestin daikatana whose long edge shimmers like moonlight on the sea."},
      {"Titanium Daikatana", "DK05", {124, 64, 487}, {{243, 35, 104}, {0, 0, 0}},
       "A Titanium daikatana, long and light, that lets its wielder strike from beyond the "
       "enemy's reach."},
      {"Shadowtitanium Daikatana", "DK05+", {148, 75, 583}, {{243, 35, 104}, {0, 0, 0}},
       "A Shadowtitanium daikatana whose darkened edge cuts through mail as if through cloth."},
      {"Osmium Daikatana", "DK06", {172, 87, 679}, {{341, 49, 146}, {0, 0, 0}},
       "An Osmium daikatana of immense strength, prized by veterans for its perfect balance."},
      {"Redosmium Daikatana", "DK06+", {195, 100, 775}, {{341, 49, 146}, {0, 0, 0}},
       "A Redosmium daikatana whose crimson blade is said to thirst for battle."},
      {"Mithril Daikatana", "DK07", {219, 112, 872}, {{420, 60, 180}, {0, 0, 0}},
       "A Mithril daikatana of flawless make, the dream of every warrior who favours the long "
       "blade."},
     }},
    // Kind 3
    {6,
     {
      {"Blade", "BL00", {3, 3, 4}, {{17, 3, 12}, {15, 12, 6}},
       "A simple straight blade, light enough for a novice to wield in each hand."},
      {"Iron Blade", "BL01", {15, 13, 51}, {{49, 8, 33}, {42, 33, 17}},
       "An iron blade with a sturdy guard, the usual sidearm of a town militia."},
      {"Damascus Blade", "BL02", {27, 25, 99}, {{86, 14, 58}, {72, 58, 29}},
       "A Damascus blade whose banded steel flexes without breaking."},
      {"Shadowsteel Blade", "BL03", {39, 35, 146}, {{124, 21, 83}, {104, 83, 42}},
       "A Shadowsteel blade, favoured by those who fight in twilight and strike unseen."},
      {"Bluestin Blade", "BL04", {51, 47, 194}, {{165, 28, 110}, {138, 110, 55}},
       "A Bluestin blade, cool to the touch, that never rusts in the sea air."},
      {"Titanium Blade", "BL05", {63, 58, 242}, {{208, 35, 139}, {174, 139, 69}},
       "A Titanium blade so light that two of them tire the arm no more than one iron sword."},
      {"Shadowtitanium Blade", "BL05+", {75, 69, 290}, {{208, 35, 139}, {174, 139, 69}},
       "A Shadowtitanium blade with a darkened edge that was folded many times over."},
      {"Osmium Blade", "BL06", {87, 80, 337}, {{292, 49, 195}, {243, 195, 97}},
       "An Osmium blade, heavy for its size, that turns aside even the strongest blows."},
      {"Redosmium Blade", "BL06+", {99, 92, 385}, {{292, 49, 195}, {243, 195, 97}},
       "A Redosmium blade whose red sheen marks its owner as a seasoned duellist."},
      {"Mithril Blade", "BL07", {111, 103, 433}, {{360, 60, 240}, {300, 240, 120}},
       "A Mithril blade, the finest one-handed sword that any smith of the age can make."},
     }},
    // Kind 4
    {6,
     {
      {"Katana", "KT00", {3, 3, 4}, {{12, 3, 17}, {12, 9, 12}},
       "A plain training katana with a gentle curve and a cord-wrapped hilt."},
      {"Iron Katana", "KT01", {15, 14, 51}, {{33, 8, 49}, {33, 25, 33}},
       "An iron katana, curved and quick, though its edge dulls after a long fight."},
      {"Damascus Katana", "KT02", {27, 26, 100}, {{58, 14, 86}, {58, 43, 58}},
       "A Damascus katana whose wavy temper line is as beautiful as it is sharp."},
      {"Shadowsteel Katana", "KT03", {38, 36, 147}, {{83, 21, 124}, {83, 63, 83}},
       "A Shadowsteel katana that flashes darkly as it is drawn from its sheath."},
      {"Bluestin Katana", "KT04", {50, 48, 195}, {{110, 28, 165}, {110, 83, 110}},
       "A Bluestin katana whose curved edge sings faintly when it cuts the air."},
      {"Titanium Katana", "KT05", {62, 60, 244}, {{139, 35, 208}, {139, 104, 139}},
       "A Titanium katana, light and swift, made for strikes faster than the eye can follow."},
      {"Shadowtitanium Katana", "KT05+", {74, 71, 291}, {{139, 35, 208}, {139, 104, 139}},
       "A Shadowtitanium katana whose black edge leaves thin, clean cuts."},
      {"Osmium Katana", "KT06", {85, 82, 339}, {{195, 49, 292}, {195, 146, 195}},
       "An Osmium katana of great strength, kept razor sharp by its unyielding metal."},
      {"Redosmium Katana", "KT06+", {97, 94, 388}, {{195, 49, 292}, {195, 146, 195}},
       "A Redosmium katana whose blade glows like embers in the dark."},
      {"Mithril Katana", "KT07", {109, 106, 436}, {{240, 60, 360}, {240, 180, 240}},
       "A Mithril katana, weightless in the hand and keen enough to split a falling leaf."},
     }},
    // Kind 5
    {7,
     {
      {"Crude Orb", "OB00", {2, 4, 4}, {{3, 23, 6}, {9, 12, 12}},
       "A crude orb of cloudy glass that barely gathers the force of its bearer."},
      {"Red Orb", "OB01", {13, 15, 51}, {{8, 66, 17}, {25, 33, 33}},
       "A red orb that warms in the hand as it draws in magic."},
      {"Coraleye Orb", "OB02", {24, 28, 99}, {{14, 115, 29}, {43, 58, 58}},
       "A Coraleye orb, pink and banded like coral, that steadies the flow of force."},
      {"Citrine Orb", "OB03", {36, 39, 145}, {{21, 166, 42}, {63, 83, 83}},
       "A Citrine orb of clear yellow stone that sharpens the wielder's spells."},
      {"Bluestin Orb", "OB04", {47, 51, 193}, {{28, 220, 55}, {83, 110, 110}},
       "A Bluestin orb whose deep blue core holds force like still water."},
      {"Pherystin Orb", "OB05", {58, 64, 241}, {{35, 277, 69}, {104, 139, 139}},
       "A Pherystin orb that glitters with tiny sparks of trapped magic."},
      {"Aqua Orb", "OB05+", {69, 75, 288}, {{35, 277, 69}, {104, 139, 139}},
       "An Aqua orb, clear as a mountain spring, that lets force flow without loss."},
      {"Lapis Orb", "OB06", {81, 87, 335}, {{49, 389, 97}, {146, 195, 195}},
       "A Lapis orb of dark blue stone flecked with gold, favoured by seasoned wizards."},
      {"Topaz Orb", "OB06+", {92, 100, 383}, {{49, 389, 97}, {146, 195, 195}},
       "A Topaz orb that blazes with golden light when its bearer casts."},
      {"Mithril Orb", "OB07", {103, 112, 431}, {{60, 480, 120}, {180, 240, 240}},
       "A Mithril orb, the pinnacle of force controllers, that answers the faintest thought."},
     }},
    // Kind 6
    {7,
     {
      {"Crude Crystal", "CS00", {2, 4, 4}, {{12, 12, 9}, {6, 17, 9}},
       "A crude crystal, rough-cut and flawed, fit only for practising simple spells."},
      {"Red Crystal", "CS01", {13, 15, 51}, {{33, 33, 25}, {17, 49, 25}},
       "A red crystal that gives off a faint glow whenever force passes through it."},
      {"Coraleye Crystal", "CS02", {25, 27, 99}, {{58, 58, 43}, {29, 86, 43}},
       "A Coraleye crystal whose layered colours keep the wielder's magic steady."},
      {"Citrine Crystal", "CS03", {36, 38, 145}, {{83, 83, 63}, {42, 124, 63}},
       "A Citrine crystal, cut to sharp facets that focus force into a narrow beam."},
      {"Bluestin Crystal", "CS04", {48, 50, 193}, {{110, 110, 83}, {55, 165, 83}},
       "A Bluestin crystal that hums softly as it channels magic into precise strikes."},
      {"Pherystin Crystal", "CS05", {59, 62, 241}, {{139, 139, 104}, {69, 208, 104}},
       "A Pherystin crystal whose inner sparks brighten with every spell."},
      {"Aqua Crystal", "CS05+", {71, 73, 288}, {{139, 139, 104}, {69, 208, 104}},
       "An Aqua crystal, clear and cold, that never clouds however much force it carries."},
      {"Lapis Crystal", "CS06", {82, 85, 335}, {{195, 195, 146}, {97, 292, 146}},
       "A Lapis crystal of deep blue, heavy with the power of the old mages."},
      {"Topaz Crystal", "CS06+", {94, 97, 383}, {{195, 195, 146}, {97, 292, 146}},
       "A Topaz crystal that turns its bearer's force into blinding golden light."},
      {"Mithril Crystal", "CS07", {105, 109, 431}, {{240, 240, 180}, {120, 360, 180}},
       "A Mithril crystal of perfect clarity, the finest focus a force user can hold."},
     }},
};

// Kinds are numbered from 7 in array order, and the rows within a grade follow the order of names,
// so reordering kinds or names changes the kind or part numbers of the rows built.
constexpr ArmourKind kArmourKinds[] = {
    // Kind 7
    {{"WA", "FS"},
     {
      {1, "AM00", {2, 2},
       {"Armourgloves", "Armourboots", "Armourhelm", "Armoursuit"},
       {{{23, 3, 6}, {15, 12, 6}},
        {{30, 4, 7}, {19, 15, 7}},
        {{36, 5, 9}, {23, 18, 9}},
        {{43, 5, 11}, {27, 21, 11}}},
       {"Basic armor set for combat trainees in Midreth."}},
      {2, "AM01", {11, 13},
       {"Reinforced Armourgloves",
        "Reinforced Armourboots",
        "Reinforced Armourhelm",
        "Reinforced Armoursuit"},
       {{{64, 8, 16}, {40, 32, 16}},
        {{71, 9, 18}, {44, 36, 18}},
        {{78, 10, 20}, {49, 39, 20}},
        {{86, 11, 21}, {53, 43, 21}}},
       {"Beginner's armor set for actual fights."}},
      {3, "AM02", {20, 25},
       {"Iron Armourgloves", "Iron Armourboots", "Iron Armourhelm", "Iron Armoursuit"},
       {{{104, 13, 26}, {65, 52, 26}},
        {{112, 14, 28}, {70, 56, 28}},
        {{121, 15, 30}, {75, 60, 30}},
        {{129, 16, 32}, {81, 65, 32}}},
       {"Armor set that is made with steel plates."}},
      {4, "AM03", {31, 38},
       {"Shadowsteel Armourgloves",
        "Shadowsteel Armourboots",
        "Shadowsteel Armourhelm",
        "Shadowsteel Armoursuit"},
       {{{152, 19, 38}, {95, 76, 38}},
        {{162, 20, 40}, {101, 81, 40}},
        {{171, 21, 43}, {107, 86, 43}},
        {{181, 23, 45}, {113, 90, 45}}},
       {"Dark-colored armor set that is made out of a mixture of ordinary steel and special "
        "steel."}},
      {5, "AM04", {42, 52},
       {"Bluestin Armourgloves",
        "Bluestin Armourboots",
        "Bluestin Armourhelm",
        "Bluestin Armoursuit"},
       {{{200, 25, 50}, {125, 100, 50}},
        {{211, 26, 53}, {132, 105, 53}},
        {{221, 28, 55}, {138, 111, 55}},
        {{232, 29, 58}, {145, 116, 58}}},
       {"Armor set that is made with BlueStin, the oceanic metal."}},
      {6, "AM05", {53, 65},
       {"Titanium Armourgloves",
        "Titanium Armourboots",
        "Titanium Armourhelm",
        "Titanium Armoursuit"},
       {{{248, 31, 62}, {155, 124, 62}},
        {{260, 32, 65}, {162, 130, 65}},
        {{272, 34, 68}, {170, 136, 68}},
        {{284, 35, 71}, {177, 142, 71}}},
       {"Heavy Titanium armor set that has high defense rate."}},
      {8, "AM06", {65, 81},
       {"Osmium Armourgloves", "Osmium Armourboots", "Osmium Armourhelm", "Osmium Armoursuit"},
       {{{304, 38, 76}, {190, 152, 76}},
        {{318, 40, 80}, {199, 159, 80}},
        {{332, 42, 83}, {208, 166, 83}},
        {{347, 43, 87}, {217, 173, 87}}},
       {"Expensive armor set made with Osmium, which is the strongest metal in the current "
        "age but difficult to forge."}},
      {9, "AM07", {80, 99},
       {"Shineguard Gauntlet", "Shineguard Greaves", "Shineguard Visor", "Shineguard Plate"},
       {{{367, 46, 92}, {230, 184, 92}},
        {{383, 48, 96}, {240, 192, 96}},
        {{399, 50, 100}, {249, 199, 100}},
        {{414, 52, 104}, {259, 207, 104}}},
       {"Warrior's armor set made with high-quality metal that is rarely found in Midreth.",
        "Force Shielder's armor set made with high-quality metal that is rarely found in "
        "Midreth."}},
      {10, "AM08", {98, 121},
       {"Mithril Gauntlet", "Mithril Greaves", "Mithril Visor", "Mithril Plate"},
       {{{505, 63, 126}, {316, 253, 126}},
        {{521, 65, 130}, {325, 260, 130}},
        {{537, 67, 134}, {336, 269, 134}},
        {{554, 69, 138}, {346, 277, 138}}},
       {""}},
     }},
    // Kind 8
    {{"FB", "FA"},
     {
      {1, "BT00", {2, 3},
       {"Battlegloves", "Battleboots", "Battlehelm", "Battlesuit"},
       {{{12, 12, 9}, {6, 15, 12}},
        {{15, 15, 11}, {8, 19, 15}},
        {{18, 18, 14}, {9, 23, 18}},
        {{21, 21, 16}, {11, 26, 21}}},
       {"Traditional Pasturian suit set for training."}},
      {2, "BT01", {10, 15},
       {"Reinforced Battlegloves",
        "Reinforced Battleboots",
        "Reinforced Battlehelm",
        "Reinforced Battlesuit"},
       {{{32, 32, 24}, {16, 40, 32}},
        {{36, 36, 27}, {18, 44, 36}},
        {{39, 39, 29}, {20, 49, 39}},
        {{43, 43, 32}, {21, 53, 43}}},
       {"Improved training suit set that can be used for actual fights."}},
      {3, "BT02", {19, 28},
       {"Silk Battlegloves", "Silk Battleboots", "Silk Battlehelm", "Silk Battlesuit"},
       {{{52, 52, 39}, {26, 65, 52}},
        {{56, 56, 42}, {28, 70, 56}},
        {{60, 60, 45}, {30, 75, 60}},
        {{65, 65, 48}, {32, 81, 65}}},
       {"High-performance suit set that is made with Air Silk which the Huan continent is "
        "famed for."}},
      {4, "BT03", {28, 43},
       {"Aramid Battlegloves", "Aramid Battleboots", "Aramid Battlehelm", "Aramid Battlesuit"},
       {{{76, 76, 57}, {38, 95, 76}},
        {{81, 81, 61}, {40, 101, 81}},
        {{86, 86, 64}, {43, 107, 86}},
        {{90, 90, 68}, {45, 113, 90}}},
       {"Magic Swordsmen's favorite suit set that is made with Aramid, a type of reinforced "
        "fiber. It is pretty expensive."}},
      {5, "BT04", {38, 58},
       {"Bluestin Battlegloves",
        "Bluestin Battleboots",
        "Bluestin Battlehelm",
        "Bluestin Battlesuit"},
       {{{100, 100, 75}, {50, 125, 100}},
        {{105, 105, 79}, {53, 132, 105}},
        {{111, 111, 83}, {55, 138, 111}},
        {{116, 116, 87}, {58, 145, 116}}},
       {"Armor suit set that is made with metallic fibers that are produced from BlueStin "
        "through a heat treatment."}},
      {6, "BT05", {48, 73},
       {"Titanium Battlegloves",
        "Titanium Battleboots",
        "Titanium Battlehelm",
        "Titanium Battlesuit"},
       {{{124, 124, 93}, {62, 155, 124}},
        {{130, 130, 97}, {65, 162, 130}},
        {{136, 136, 102}, {68, 170, 136}},
        {{142, 142, 106}, {71, 177, 142}}},
       {"Heavy armor set made with Titanium fiber that has good defense rate."}},
      {8, "BT06", {60, 90},
       {"Osmium Battlegloves", "Osmium Battleboots", "Osmium Battlehelm", "Osmium Battlesuit"},
       {{{152, 152, 114}, {76, 190, 152}},
        {{159, 159, 119}, {80, 199, 159}},
        {{166, 166, 125}, {83, 208, 166}},
        {{173, 173, 130}, {87, 217, 173}}},
       {kOsmiumFiberSet}},
      {9, "BT07", {73, 110},
       {"Teragrace Gloves", "Teragrace Boots", "Teragrace Headgear", "Teragrace Coat"},
       {{{184, 184, 138}, {92, 230, 184}},
        {{192, 192, 144}, {96, 240, 192}},
        {{199, 199, 150}, {100, 249, 199}},
        {{207, 207, 155}, {104, 259, 207}}},
       {"Force Blader's revolutionary armor set which is the fruitful result of Pastur's "
        "highest textile technology. Only small numbers of the suit set are produced.",
        "Force Archer's revolutionary armor set which is the fruitful result of Pastur's "
        "highest textile technology. Only small numbers of the suit set are produced."}},
      {10, "BT08", {90, 135},
       {"Mithril Gloves", "Mithril Boots", "Mithril Headgear", "Mithril Coat"},
       {{{252, 252, 189}, {126, 315, 252}},
        {{260, 260, 195}, {130, 325, 260}},
        {{269, 269, 201}, {134, 336, 269}},
        {{277, 277, 208}, {138, 346, 277}}},
       {""}},
     }},
    // Kind 9
    {{"BL", "WI"},
     {
      {1, "MT00", {2, 4},
       {"Martialgloves", "Martialboots", "Martialhelm", "Martialsuit"},
       {{{15, 3, 15}, {3, 26, 3}},
        {{19, 4, 19}, {4, 34, 4}},
        {{23, 5, 23}, {5, 41, 5}},
        {{26, 5, 26}, {5, 47, 5}}},
       {"Huan's traditional training set that is not suitable for actual fights."}},
      {2, "MT01", {10, 20},
       {"Reinforced Martialgloves",
        "Reinforced Martialboots",
        "Reinforced Martialhelm",
        "Reinforced Martialsuit"},
       {{{40, 8, 40}, {8, 72, 8}},
        {{44, 9, 44}, {9, 80, 9}},
        {{49, 10, 49}, {10, 88, 10}},
        {{53, 11, 53}, {11, 96, 11}}},
       {"Light and comfortable armor set with low defense rate."}},
      {3, "MT02", {17, 36},
       {"Silk Martialgloves", "Silk Martialboots", "Silk Martialhelm", "Silk Martialsuit"},
       {{{65, 13, 65}, {13, 117, 13}},
        {{70, 14, 70}, {14, 126, 14}},
        {{75, 15, 75}, {15, 136, 15}},
        {{81, 16, 81}, {16, 145, 16}}},
       {"High-quality armor set that is made with Air Silk, which Huan is famed for."}},
      {4, "MT03", {26, 55},
       {"Aramid Martialgloves",
        "Aramid Martialboots",
        "Aramid Martialhelm",
        "Aramid Martialsuit"},
       {{{95, 19, 95}, {19, 171, 19}},
        {{101, 20, 101}, {20, 182, 20}},
        {{107, 21, 107}, {21, 192, 21}},
        {{113, 23, 113}, {23, 203, 23}}},
       {"Armor set that is made with Aramid, a type of reinforced fiber that is produced in "
        "Pastur."}},
      {5, "MT04", {35, 74},
       {"Bluestin Martialgloves",
        "Bluestin Martialboots",
        "Bluestin Martialhelm",
        "Bluestin Martialsuit"},
       {{{125, 25, 125}, {25, 225, 25}},
        {{132, 26, 132}, {26, 237, 26}},
        {{138, 28, 138}, {28, 249, 28}},
        {{145, 29, 145}, {29, 261, 29}}},
       {"Light armor set that is made with thin Bluestin plates to add more defense."}},
      {6, "MT05", {44, 93},
       {"Titanium Martialgloves",
        "Titanium Martialboots",
        "Titanium Martialhelm",
        "Titanium Martialsuit"},
       {{{155, 31, 155}, {31, 279, 31}},
        {{162, 32, 162}, {32, 292, 32}},
        {{170, 34, 170}, {34, 306, 34}},
        {{177, 35, 177}, {35, 319, 35}}},
       {"Heavy Titanium suit set that has good defense rate."}},
      {8, "MT06", {55, 115},
       {"Osmium Martialgloves",
        "Osmium Martialboots",
        "Osmium Martialhelm",
        "Osmium Martialsuit"},
       {{{190, 38, 190}, {38, 342, 38}},
        {{199, 40, 199}, {40, 358, 40}},
        {{208, 42, 208}, {42, 374, 42}},
        {{217, 43, 217}, {43, 390, 43}}},
       {kOsmiumFiberSet}},
      {9, "MT07", {67, 140},
       {"Mystic Hands", "Mystic Shoes", "Mystic Headpiece", "Mystic Suit"},
       {{{230, 46, 230}, {46, 414, 46}},
        {{240, 48, 240}, {48, 431, 48}},
        {{249, 50, 249}, {50, 449, 50}},
        {{259, 52, 259}, {52, 466, 52}}},
       {"Beautifully ornate yet functional armor that is known as \"the masterpiece for "
        "Bladers\".",
        "Beautifully ornate yet functional armor that is known as \"the masterpiece for "
        "Wizards\"."}},
      {10, "MT08", {82, 171},
       {"Mithril Hands", "Mithril Shoes", "Mithril Headpiece", "Mithril Suit"},
       {{{315, 63, 315}, {63, 567, 63}},
        {{325, 65, 325}, {65, 586, 65}},
        {{336, 67, 336}, {67, 604, 67}},
        {{346, 69, 346}, {63, 623, 63}}},
       {""}},
     }},
};
// clang-format on

std::uint16_t MinLevelOfGrade(std::uint8_t grade) {
  // Only grades 9 and 10 carry a minimum level, 99 and 115; any other grade gets 0. For weapons
  // the grade is the position, so the ninth row of each weapon kind also gets 99.
  if (grade == 10) return 115;
  if (grade == 9) return 99;
  return 0;
}

// Writes 60 weapon rows from the counter onward and leaves it one past the last; e.g. the second
// row of kind 3, Iron Blade, lands in row 22 with Kind 3, Part 6, Grade 2, Stat 15, 13, 51, Req[1]
// 49, 8, 33, Req[2] 42, 33, 17 and MinLevel 0.
void FillWeapons(Table<EquipmentType>& table, std::size_t& row) {
  // Weapon kinds are numbered 1 to 6 by their place in kWeaponKinds.
  std::uint8_t kind = 1;
  for (const WeaponKind& src : kWeaponKinds) {
    std::uint8_t grade = 1;
    for (const WeaponRow& w : src.grades) {
      // The row is taken at the current counter, which then points at the next free slot; the
      // caller relies on this to start the armour rows there.
      EquipmentType& e = table.Row(row++);
      e.Name = w.name;
      e.Kind = kind;
      e.Part = src.part;
      e.Grade = grade;
      e.Description = w.description;
      // The record's stat and requirement arrays are indexed from 1, so index i takes source
      // element i - 1 and index 0 is not written.
      for (int i = 1; i <= 3; ++i) e.Stat[i] = w.stat[i - 1];
      e.MinLevel = MinLevelOfGrade(grade);
      // Both classes' requirements are copied even when all zero, as for the second class of kinds
      // 1 and 2.
      for (int c = 1; c <= 2; ++c)
        for (int i = 1; i <= 3; ++i) e.Req[c][i] = w.req[c - 1][i - 1];
      e.Picture = w.picture;
      ++grade;
    }
    ++kind;
  }
}

// variant: 0 for a set worn by both classes, else the class (1 or 2) of a variant row.
void FillArmourRow(EquipmentType& e, std::uint8_t kind, const ArmourKind& src, const ArmourGrade& g,
                   int part, int variant) {
  // Part 1 to 4 picks the name; for a variant the class tag follows, e.g. part 1, variant 1 of
  // kind 9 grade 10 gives "Mithril Hands (BL)".
  e.Name = g.names[part - 1];
  if (variant != 0) e.Name += std::string(" (") + src.classTag[variant - 1] + ")";
  e.Kind = kind;
  e.Part = static_cast<std::uint8_t>(part);
  // Grade comes from the stored value, not the position, so the grade 8 rows directly follow the
  // grade 6 rows in row order.
  e.Grade = g.grade;
  // Shared rows and class 1 variants use the first text and class 2 variants the second; when the
  // second is null the first is used, so both classes of kind 7 grade 10 get the same text.
  const char* text = g.description[variant == 2 ? 1 : 0];
  e.Description = text != nullptr ? text : g.description[0];
  // Armour fills only Stat[1] and Stat[2] (Defense, Defense Rate); Stat[3] is left as the row
  // already holds it.
  e.Stat[1] = g.stat[0];
  e.Stat[2] = g.stat[1];
  // Same level rule as weapons: 99 for grade 9, 115 for grade 10, 0 for the rest.
  e.MinLevel = MinLevelOfGrade(g.grade);
  // A shared row gets the requirements of both classes; a variant row gets only its own class's,
  // e.g. variant 2 of the kind 8 grade 9 coat writes Req[2] = 104, 259, 207 and leaves Req[1]
  // unwritten.
  for (int c = 1; c <= 2; ++c) {
    if (variant != 0 && variant != c) continue;  // the other class cannot wear a variant
    for (int i = 1; i <= 3; ++i) e.Req[c][i] = g.req[part - 1][c - 1][i - 1];
  }
  e.Picture = g.picture;
}

// Writes 132 armour rows after the weapons: for each kind, grades in array order and each grade's
// parts in order, so kind 7 takes rows 61 to 104, kind 8 rows 105 to 148 and kind 9 rows 149 to
// 192.
void FillArmour(Table<EquipmentType>& table, std::size_t& row) {
  // Armour kinds continue the weapon numbering at 7.
  std::uint8_t kind = 7;
  for (const ArmourKind& src : kArmourKinds) {
    for (const ArmourGrade& g : src.grades) {
      // Grades up to 8 give four shared rows, gloves to suit, with variant 0.
      if (g.grade < 9) {
        for (int part = 1; part <= 4; ++part)
          FillArmourRow(table.Row(row++), kind, src, g, part, 0);
      } else {
        // Grades 9 and 10 give eight rows: the first class's four parts, then the second's; in
        // kind 7, grade 9 fills rows 89 to 96 and grade 10 rows 97 to 104.
        for (int variant = 1; variant <= 2; ++variant)
          for (int part = 1; part <= 4; ++part)
            FillArmourRow(table.Row(row++), kind, src, g, part, variant);
      }
    }
    ++kind;
  }
}

}  // namespace

// Weapons must be filled before armour, because the armour rows start wherever the shared counter
// stopped.
void BuildEquipmentTable(GameDatabase& db) {
  Table<EquipmentType>& table = db.Equipment;
  // 193 is one above the last row filled, 192; adding a grade or kind changes that total, and this
  // count must change with it.
  table.SetSlots(193);
  // Numbering from 1 leaves slot 0 unwritten by this builder.
  std::size_t row = 1;
  FillWeapons(table, row);  // rows 1 to 60
  FillArmour(table, row);   // rows 61 to 192
}

// The item table gets a single slot, and no rows are filled in it here.
void BuildItemTable(GameDatabase& db) { db.Items.SetSlots(1); }

}  // namespace velmora
