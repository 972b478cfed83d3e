/*
 * Checks every row BuildMonsterTable produces against a hand-written table of 165 expected
 * entries: name, map number, level, picture name, and zero health. Each expected entry carries its
 * own row number, so the loop indexes the built table by that number rather than by position in
 * kMonsterRows. A row missing from the build or built twice therefore shows up as a mismatched
 * name at some index. The test builds the file's global tables at its start and calls
 * ReleaseTables at its end.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <iterator>

#include "gamedb/GameDatabase.h"

namespace velmora {
namespace {

// This file's own tables, built by its tests.
GameDatabase tables;

// One expected row. Rows run from 1 to 165, with maps 1 to 12 in ascending blocks; every row on
// maps 7 to 12, and every variant such as "Scorlug+" or "Black Snake", has level 0.
struct MonsterRowCase {
  // The table slot the entry must occupy, checked through mobs[row]; slot 0 stays empty, so no
  // entry names it.
  std::size_t row;
  const char* name;
  // Map number from 1 to 12; the rows of one map sit together.
  std::uint8_t map;
  std::uint8_t level;  // LevelMin and LevelMax alike; 0 = no level given
  // Expected Picture: the name with its blanks removed and every other character kept, '+' and '-'
  // included, so "Auto Cannon-Op+" gives "AutoCannon-Op+".
  const char* picture;
};

// clang-format off
constexpr MonsterRowCase kMonsterRows[] = {
    {1, "Nipper Lug", 1, 1, "NipperLug"},
    {2, "Rabithorn", 1, 3, "Rabithorn"},
    {3, "Scorlug", 1, 5, "Scorlug"},
    {4, "Scorlug+", 1, 0, "Scorlug+"},
    {5, "Lynxhorn", 1, 7, "Lynxhorn"},
    {6, "Zombie Maid", 1, 9, "ZombieMaid"},
    {7, "Zombie", 1, 12, "Zombie"},
    {8, "Lynxhorn Zombie", 1, 15, "LynxhornZombie"},
    {9, "Lynxhorn Zombie Leader", 1, 20, "LynxhornZombieLeader"},
    {10, "Skeleton", 1, 27, "Skeleton"},
    {11, "Skeleton Warrior", 1, 30, "SkeletonWarrior"},
    {12, "Skeleton Mage", 1, 31, "SkeletonMage"},
    {13, "Babayaga", 1, 34, "Babayaga"},
    {14, "Hound Zombie", 1, 37, "HoundZombie"},
    {15, "Pantherhorn Zombie", 1, 40, "PantherhornZombie"},
    {16, "Ape", 1, 41, "Ape"},
    {17, "Ape+", 1, 0, "Ape+"},
    {18, "Ape Zombie", 1, 44, "ApeZombie"},
    {19, "Ghost", 1, 50, "Ghost"},
    {20, "Ghost+", 1, 0, "Ghost+"},
    {21, "Shade", 1, 60, "Shade"},
    {22, "Garlie", 2, 1, "Garlie"},
    {23, "Giant Beetle", 2, 3, "GiantBeetle"},
    {24, "Red Garlie", 2, 5, "RedGarlie"},
    {25, "Garlie Captain", 2, 7, "GarlieCaptain"},
    {26, "Desert Fox", 2, 9, "DesertFox"},
    {27, "Desert Hound", 2, 12, "DesertHound"},
    {28, "Giant Snake", 2, 15, "GiantSnake"},
    {29, "Black Snake", 2, 0, "BlackSnake"},
    {30, "Huge Beetle", 2, 18, "HugeBeetle"},
    {31, "Armaku", 2, 21, "Armaku"},
    {32, "Armaku+", 2, 0, "Armaku+"},
    {33, "Bugmander", 2, 24, "Bugmander"},
    {34, "Mummy", 2, 27, "Mummy"},
    {35, "Mummy Blader", 2, 30, "MummyBlader"},
    {36, "Mummy Warrior", 2, 31, "MummyWarrior"},
    {37, "Archionis", 2, 34, "Archionis"},
    {38, "Archionis+", 2, 0, "Archionis+"},
    {39, "Archyterix", 2, 37, "Archyterix"},
    {40, "Clay Gargoyle", 2, 40, "ClayGargoyle"},
    {41, "Antralug", 2, 50, "Antralug"},
    {42, "Lug Queen", 2, 60, "LugQueen"},
    {43, "Mantis", 3, 1, "Mantis"},
    {44, "Troglo", 3, 3, "Troglo"},
    {45, "Troglo Fighter", 3, 5, "TrogloFighter"},
    {46, "Elder Troglo", 3, 7, "ElderTroglo"},
    {47, "Troglo Warrior", 3, 9, "TrogloWarrior"},
    {48, "Dire Boar", 3, 12, "DireBoar"},
    {49, "Plant Toad", 3, 15, "PlantToad"},
    {50, "Bugzard", 3, 18, "Bugzard"},
    {51, "Highzard", 3, 0, "Highzard"},
    {52, "Pantherhorn", 3, 21, "Pantherhorn"},
    {53, "Plant Pantherhorn", 3, 24, "PlantPantherhorn"},
    {54, "Giant Spider", 3, 24, "GiantSpider"},
    {55, "Huge Spider", 3, 30, "HugeSpider"},
    {56, "Moscutter", 3, 40, "Moscutter"},
    {57, "Moscutter+", 3, 0, "Moscutter+"},
    {58, "Bitterleaf", 3, 44, "Bitterleaf"},
    {59, "Moscyther", 3, 47, "Moscyther"},
    {60, "Wriggleleaf", 3, 50, "Wriggleleaf"},
    {61, "Moscutter Queen", 3, 60, "MoscutterQueen"},
    {62, "Crag Turtle", 4, 51, "CragTurtle"},
    {63, "Crag Crab", 4, 52, "CragCrab"},
    {64, "Crag Toad", 4, 53, "CragToad"},
    {65, "Peyton", 4, 54, "Peyton"},
    {66, "Peyton+", 4, 0, "Peyton+"},
    {67, "Bug Shark", 4, 56, "BugShark"},
    {68, "Bug Shark+", 4, 0, "BugShark+"},
    {69, "Bugdolphy", 4, 57, "Bugdolphy"},
    {70, "Stone Gargoyle", 4, 58, "StoneGargoyle"},
    {71, "Ghoul", 4, 59, "Ghoul"},
    {72, "Phantom Worker", 4, 61, "PhantomWorker"},
    {73, "Phantom Crew", 4, 62, "PhantomCrew"},
    {74, "Flame Hound", 4, 63, "FlameHound"},
    {75, "Dark Soldier", 4, 64, "DarkSoldier"},
    {76, "Stone Golem", 4, 67, "StoneGolem"},
    {77, "Dark Blader", 4, 70, "DarkBlader"},
    {78, "Auto Cannon-Op", 5, 65, "AutoCannon-Op"},
    {79, "Auto Cannon-Op+", 5, 0, "AutoCannon-Op+"},
    {80, "Hound S-01", 5, 67, "HoundS-01"},
    {81, "Hound S", 5, 0, "HoundS"},
    {82, "Mecha Ape", 5, 70, "MechaApe"},
    {83, "Mecha Ape+", 5, 0, "MechaApe+"},
    {84, "Mecha Ape Archer", 5, 72, "MechaApeArcher"},
    {85, "Mechamander", 5, 75, "Mechamander"},
    {86, "Mecha Buffalo", 5, 77, "MechaBuffalo"},
    {87, "Mecha Buffalo+", 5, 0, "MechaBuffalo+"},
    {88, "Electric Bird", 5, 80, "ElectricBird"},
    {89, "Electric Bird+", 5, 0, "ElectricBird+"},
    {90, "Mechazard", 5, 83, "Mechazard"},
    {91, "Auto Cannon-Ex", 5, 87, "AutoCannon-Ex"},
    {92, "Lihorn Zombie", 6, 91, "LihornZombie"},
    {93, "Ghost Blader", 6, 96, "GhostBlader"},
    {94, "Zombie Fighter", 6, 101, "ZombieFighter"},
    {95, "Zombie Slater", 6, 106, "ZombieSlater"},
    {96, "Zombie Knight", 6, 111, "ZombieKnight"},
    {97, "Berserk Ghoul", 6, 116, "BerserkGhoul"},
    {98, "Vampire Servant", 6, 121, "VampireServant"},
    {99, "Death Soldier", 6, 126, "DeathSoldier"},
    {100, "Death Giant", 6, 131, "DeathGiant"},
    {101, "Spector", 6, 136, "Spector"},
    {102, "Wraith", 6, 141, "Wraith"},
    {103, "Stone Beetle", 7, 0, "StoneBeetle"},
    {104, "Fire Beetle", 7, 0, "FireBeetle"},
    {105, "Giant Scorpion", 7, 0, "GiantScorpion"},
    {106, "Two-headed Hound", 7, 0, "Two-headedHound"},
    {107, "Lihorna", 7, 0, "Lihorna"},
    {108, "Sand Lihorn", 7, 0, "SandLihorn"},
    {109, "Griffin", 7, 0, "Griffin"},
    {110, "Cockatrice", 7, 0, "Cockatrice"},
    {111, "Blade Peryton", 7, 0, "BladePeryton"},
    {112, "Hexscyther", 7, 0, "Hexscyther"},
    {113, "Bloody Orc", 8, 0, "BloodyOrc"},
    {114, "Bloody Orc Mage", 8, 0, "BloodyOrcMage"},
    {115, "Dark Gnoll", 8, 0, "DarkGnoll"},
    {116, "Dark Gnoll Mage", 8, 0, "DarkGnollMage"},
    {117, "Bloody Harpy Slave", 8, 0, "BloodyHarpySlave"},
    {118, "Bloody Harpy Warrior", 8, 0, "BloodyHarpyWarrior"},
    {119, "Dark Troll", 8, 0, "DarkTroll"},
    {120, "Bloody Ogre", 8, 0, "BloodyOgre"},
    {121, "Iron Gargoyle", 8, 0, "IronGargoyle"},
    {122, "Dark Minotaurus", 8, 0, "DarkMinotaurus"},
    {123, "Iron Golem", 8, 0, "IronGolem"},
    {124, "Berderk Faello", 8, 0, "BerderkFaello"},
    {125, "Wurk", 9, 0, "Wurk"},
    {126, "Radark", 9, 0, "Radark"},
    {127, "Jidarsch", 9, 0, "Jidarsch"},
    {128, "Fashik", 9, 0, "Fashik"},
    {129, "Pogarr", 9, 0, "Pogarr"},
    {130, "Ballu", 9, 0, "Ballu"},
    {131, "Pirouro", 9, 0, "Pirouro"},
    {132, "Hauk", 9, 0, "Hauk"},
    {133, "Lehifee", 9, 0, "Lehifee"},
    {134, "Ergdusu", 9, 0, "Ergdusu"},
    {135, "Etuor", 9, 0, "Etuor"},
    {136, "Caschnarr", 9, 0, "Caschnarr"},
    {137, "Rik", 9, 0, "Rik"},
    {138, "Haschnarc", 9, 0, "Haschnarc"},
    {139, "Grischnarc", 9, 0, "Grischnarc"},
    {140, "Zigdris Faello", 9, 0, "ZigdrisFaello"},
    {141, "Invader Mecha Ape T-2", 10, 0, "InvaderMechaApeT-2"},
    {142, "Invader Mecha Ape T-B", 10, 0, "InvaderMechaApeT-B"},
    {143, "Invader Excavator-R2", 10, 0, "InvaderExcavator-R2"},
    {144, "Invader Mecha Bear", 10, 0, "InvaderMechaBear"},
    {145, "Invader Mecha Spider", 10, 0, "InvaderMechaSpider"},
    {146, "Invader Mecha Spider R", 10, 0, "InvaderMechaSpiderR"},
    {147, "Agrya", 11, 0, "Agrya"},
    {148, "Anelion", 11, 0, "Anelion"},
    {149, "Vuicekra", 11, 0, "Vuicekra"},
    {150, "Rettooth", 11, 0, "Rettooth"},
    {151, "Pertz von Zatellerean", 11, 0, "PertzvonZatellerean"},
    {152, "General Zombie", 11, 0, "GeneralZombie"},
    {153, "Flesh Golem", 11, 0, "FleshGolem"},
    {154, "Werewolf", 11, 0, "Werewolf"},
    {155, "Libers Pertz von Zatellerean", 11, 0, "LibersPertzvonZatellerean"},
    {156, "The Mergaheph", 11, 0, "TheMergaheph"},
    {157, "Prozaque von Zatellerean", 12, 0, "ProzaquevonZatellerean"},
    {158, "Perzen Bhha", 12, 0, "PerzenBhha"},
    {159, "Fellins Luerow", 12, 0, "FellinsLuerow"},
    {160, "Arban Raikette", 12, 0, "ArbanRaikette"},
    {161, "Printz Verzen", 12, 0, "PrintzVerzen"},
    {162, "Killian Grausten", 12, 0, "KillianGrausten"},
    {163, "Ekzane", 12, 0, "Ekzane"},
    {164, "Jumar Carbo", 12, 0, "JumarCarbo"},
    {165, "Andreas Schultz", 12, 0, "AndreasSchultz"},
};
// clang-format on

TEST(MonsterRows, NameMapLevelsHealthAndPictureOfEveryRow) {
  // Builds into the file-level tables object, whose Monsters table the loop reads.
  BuildMonsterTable(tables);
  const Table<MonsterType>& mobs = tables.Monsters;
  // HighSlot must equal 165, the entry count, so the built table has no row past the last expected
  // one.
  ASSERT_EQ(mobs.HighSlot(), std::size(kMonsterRows));
  for (const MonsterRowCase& want : kMonsterRows) {
    // Labels each failure with the row and name, because one shifted row fails many checks at
    // once.
    SCOPED_TRACE(testing::Message() << "row " << want.row << " " << want.name);
    // Indexed by the entry's row number, not by the loop position.
    const MonsterType& m = mobs[want.row];
    EXPECT_EQ(m.Name, want.name);
    EXPECT_EQ(m.Map, want.map);
    // One level value means LevelMin and LevelMax are both expected to equal it; 0 stands for no
    // level, which the level text shows as "?".
    EXPECT_EQ(m.LevelMin, want.level);
    EXPECT_EQ(m.LevelMax, want.level);
    // No row has health yet, so both bounds are 0, and the panel draws no health line for any
    // built row.
    EXPECT_EQ(m.HealthMin, 0);
    EXPECT_EQ(m.HealthMax, 0);
    EXPECT_EQ(m.Picture, want.picture);
  }
  // Paired with the build at the start of the test.
  ReleaseTables(tables);
}

}  // namespace
}  // namespace velmora
