/*
 * Builds the monster table from a constant list of source rows grouped by map, and looks up a
 * monster's row by its name. BuildMonsterTable copies the entries of kMonsterRows, in list order,
 * into consecutive rows starting at 1, and derives each picture name from the monster's name with
 * its spaces removed. FindMonsterByName scans the same rows from 1 upward, so the number it
 * returns is one more than the entry's position in kMonsterRows, and 0 is left to mean that no row
 * matched. kMonsterSlots and a static_assert tie the table size to the list length, so the two
 * cannot drift apart.
 */
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>

#include "gamedb/GameDatabase.h"
#include "gamedb/MonsterLookup.h"

namespace velmora {

namespace {

// One source entry per monster, read once by BuildMonsterTable and turned into a MonsterType row.
// The pointers refer to string literals, which live for the whole program, so the list can be read
// at any time. Each entry's position in kMonsterRows fixes its row number, so the order of the
// list is part of what other code sees.
struct MonsterRow {
  // Used three ways: copied into Name, stripped of spaces into Picture, and matched through Name
  // by FindMonsterByName. Variant names often add a suffix to the base name, as "Ape+" does after
  // "Ape", but some do not, as "Black Snake" after "Giant Snake" shows.
  const char* name;
  // Runs from 1 to 12 in the order of the block headings in the list and is copied to Map
  // unchanged.
  std::uint8_t map;
  // The one value is written to both LevelMin and LevelMax, so an entry with 0 ends up as 0 to 0.
  // Every variant and every entry of maps 7 to 12 is such an entry. The highest level given, 141,
  // fits the 8-bit field.
  std::uint8_t level;  // 0: no level given
  // Empty for each variant entry. It is never null here, because every entry gives a literal, even
  // if that literal is "".
  const char* description;
};

// Ordered by map; within a map by rising level, each variant (level 0, no description)
// directly after the monster it varies.
constexpr MonsterRow kMonsterRows[] = {
    // 1 Bloody Ice
    {"Nipper Lug", 1, 1, "Has sharp clawed paws, but they are not that threatening."},
    {"Rabithorn", 1, 3,
     "A timid horned hare of the frozen plains. It only charges when cornered, but its horn "
     "still breaks the skin."},
    {"Scorlug", 1, 5,
     "A lug whose tail has grown into a stinger. Young adventurers quickly learn to stay out of "
     "its reach."},
    {"Scorlug+", 1, 0, ""},
    {"Lynxhorn", 1, 7,
     "A wild cat with a single curved horn that hunts alone across the snowfields. It stalks "
     "its prey for hours before it strikes."},
    {"Zombie Maid", 1, 9,
     "Once a servant of a noble house, she still wanders the icy halls as if her chores were "
     "never done."},
    {"Zombie", 1, 12,
     "A corpse raised by the cursed cold of Bloody Ice. Slow and clumsy, but it never tires and "
     "never stops."},
    {"Lynxhorn Zombie", 1, 15,
     "A Lynxhorn that died in the frost and rose again. Its horn is cracked, yet its hunger has "
     "only grown."},
    {"Lynxhorn Zombie Leader", 1, 20, "The leader of Lynxhorn zombies."},
    {"Skeleton", 1, 27,
     "Bones held together by an old curse. It guards the ruins it once called home."},
    {"Skeleton Warrior", 1, 30,
     "The remains of a fallen soldier, still gripping a rusty blade. It fights with the "
     "discipline it had in life."},
    {"Skeleton Mage", 1, 31,
     "A skeleton that has kept a spark of its former magic. It prefers to strike from afar with "
     "bolts of frost."},
    {"Babayaga", 1, 34,
     "A withered old witch who dwells among the undead. Her curses weaken the body and cloud "
     "the mind."},
    {"Hound Zombie", 1, 37,
     "A rotting hound that hunts in packs. It can smell the living through a blizzard."},
    {"Pantherhorn Zombie", 1, 40,
     "A great horned panther brought back from death. Its claws are as sharp as on the day it "
     "fell."},
    {"Ape", 1, 41,
     "A white-furred ape of the glaciers, strong enough to toss a grown man aside. It guards its "
     "territory fiercely."},
    {"Ape+", 1, 0, ""},
    {"Ape Zombie", 1, 44,
     "An ape that the curse of the ice would not let rest. It swings its heavy arms without "
     "feeling pain."},
    {"Ghost", 1, 50,
     "A restless spirit bound to the frozen land. Ordinary weapons seem to pass right through "
     "it."},
    {"Ghost+", 1, 0, ""},
    {"Shade", 1, 60,
     "A shadow of pure malice that drifts where the cold is deepest. Few who meet it return to "
     "tell of it."},

    // 2 Desert Scream
    {"Garlie", 2, 1,
     "A small scavenger of the dunes that lives in noisy bands. Alone it is a nuisance, in "
     "numbers a threat."},
    {"Giant Beetle", 2, 3,
     "A beetle the size of a dog, with a shell that turns aside careless blows."},
    {"Red Garlie", 2, 5,
     "A Garlie smeared with red clay to show its courage. It charges at anyone who enters its "
     "camp."},
    {"Garlie Captain", 2, 7,
     "The leader of a Garlie band, dressed in scraps of stolen armour. It shouts orders and lets "
     "the others bleed first."},
    {"Desert Fox", 2, 9,
     "A quick sand-coloured fox that hides in the dunes and snaps at the ankles of travellers."},
    {"Desert Hound", 2, 12,
     "A lean hound of the desert that can run for days without water. It hunts whatever moves."},
    {"Giant Snake", 2, 15,
     "A huge snake that lies buried in the warm sand, waiting for prey to step too close."},
    {"Black Snake", 2, 0, ""},
    {"Huge Beetle", 2, 18,
     "An older and larger cousin of the Giant Beetle. Its horned head pierces light armour."},
    {"Armaku", 2, 21,
     "A lizard covered in plates like armour. It rolls into a ball when threatened and lashes "
     "out with its tail."},
    {"Armaku+", 2, 0, ""},
    {"Bugmander", 2, 24,
     "A fire-breathing insect that nests near the desert ruins. The heat it gives off can be "
     "felt from afar."},
    {"Mummy", 2, 27,
     "A body wrapped in ancient linen, woken from its tomb by grave robbers. It wants only to "
     "punish the living."},
    {"Mummy Blader", 2, 30,
     "A mummy that carries the curved blades of its burial rites and swings them with "
     "surprising speed."},
    {"Mummy Warrior", 2, 31,
     "Once a champion of a lost desert kingdom, it still wears its ceremonial armour into "
     "battle."},
    {"Archionis", 2, 34,
     "A winged reptile that circles above the dunes and dives at anything that looks weak."},
    {"Archionis+", 2, 0, ""},
    {"Archyterix", 2, 37,
     "A larger relative of the Archionis with a beak like a razor. Its screech carries across "
     "the whole desert."},
    {"Clay Gargoyle", 2, 40,
     "A statue of baked clay that comes to life when intruders approach. It is brittle, but it "
     "hits hard."},
    {"Antralug", 2, 50,
     "A giant lug with a carapace as hard as stone. It digs tunnels under the sand and bursts "
     "out without warning."},
    {"Lug Queen", 2, 60,
     "The mother of all lugs in the desert, bloated and furious. Her brood swarms to protect "
     "her."},

    // 3 Green Despair
    {"Mantis", 3, 1,
     "A green mantis that blends into the leaves. It strikes with its forelegs before its prey "
     "even sees it."},
    {"Troglo", 3, 3,
     "A small cave dweller that lives in tribes. It throws stones at strangers before it dares "
     "to come near."},
    {"Troglo Fighter", 3, 5, "A Troglo trained for war, armed with a club and a hide shield."},
    {"Elder Troglo", 3, 7,
     "An old Troglo respected by its tribe for its knowledge of herbs and curses."},
    {"Troglo Warrior", 3, 9,
     "The best fighter of a Troglo tribe. It wears trophies taken from the hunters it has "
     "beaten."},
    {"Dire Boar", 3, 12,
     "A huge wild boar with tusks like spears. When angered it charges blindly through "
     "anything in its path."},
    {"Plant Toad", 3, 15,
     "A toad with moss and vines growing on its back. It spits a sticky sap that slows its "
     "prey."},
    {"Bugzard", 3, 18,
     "A lizard with the eyes and mandibles of an insect. It hunts in the tall grass of the "
     "swamp."},
    {"Highzard", 3, 0, ""},
    {"Pantherhorn", 3, 21,
     "A sleek horned panther, the hunter of the forest. It moves through the undergrowth "
     "without a sound."},
    {"Plant Pantherhorn", 3, 24,
     "A Pantherhorn overgrown by a parasitic plant. The vines now move its body as much as its "
     "own will does."},
    {"Giant Spider", 3, 24,
     "A spider as large as a cart that spins its webs between the trees. Its bite leaves a "
     "numbing poison."},
    {"Huge Spider", 3, 30,
     "An even larger spider that rules the darkest part of the forest. Other spiders keep away "
     "from its webs."},
    {"Moscutter", 3, 40,
     "A flying insect with wings as sharp as knives. A swarm of them can strip a tree bare."},
    {"Moscutter+", 3, 0, ""},
    {"Bitterleaf", 3, 44,
     "A walking plant whose leaves burn the skin. It roots itself beside the paths and waits."},
    {"Moscyther", 3, 47,
     "A Moscutter grown huge, with forelegs shaped like scythes. It guards the nests of its "
     "kind."},
    {"Wriggleleaf", 3, 50,
     "A plant creature with writhing tendrils that grab and squeeze. It feeds on anything it "
     "can catch."},
    {"Moscutter Queen", 3, 60,
     "The queen of the Moscutters, huge and heavily armoured. The whole swarm dies to defend "
     "her."},

    // 4 Port Lux
    {"Crag Turtle", 4, 51,
     "A turtle with a shell of living rock. It is slow, but hard to hurt and harder to move."},
    {"Crag Crab", 4, 52,
     "A crab that hides among the rocks of the shore. Its claws can snap a spear shaft."},
    {"Crag Toad", 4, 53,
     "A toad with skin like wet stone that croaks loudly to warn the others of danger."},
    {"Peyton", 4, 54,
     "A winged beast with the antlers of a stag. It nests on the cliffs above the harbour."},
    {"Peyton+", 4, 0, ""},
    {"Bug Shark", 4, 56,
     "A shark-like insect that glides through shallow water and leaps out to bite."},
    {"Bug Shark+", 4, 0, ""},
    {"Bugdolphy", 4, 57,
     "A harmless-looking sea creature with a sting in its tail. Sailors say it follows ships to "
     "feed on those who fall overboard."},
    {"Stone Gargoyle", 4, 58,
     "A guardian of carved stone perched on the walls of the old port. It wakes when anyone "
     "comes close."},
    {"Ghoul", 4, 59,
     "A corpse eater that haunts the docks at night. Its claws carry a sickness that weakens "
     "the blood."},
    {"Phantom Worker", 4, 61,
     "The ghost of a dock worker who died at his labour. He still hauls cargo that no longer "
     "exists."},
    {"Phantom Crew", 4, 62,
     "The spirits of a drowned ship's crew, bound to the harbour. They attack anyone who sets "
     "foot on their lost vessel."},
    {"Flame Hound", 4, 63,
     "A hound with fire in its veins. Its breath scorches the planks of the piers."},
    {"Dark Soldier", 4, 64,
     "A soldier in black armour who serves an unknown master. He fights without fear and "
     "without mercy."},
    {"Stone Golem", 4, 67,
     "A giant of stone assembled by forgotten magic. Its fists can crush a wall."},
    {"Dark Blader", 4, 70,
     "An elite warrior of the dark army who fights with twin blades. Its strikes come faster "
     "than the eye can follow."},

    // 5 Fort. Ruina
    {"Auto Cannon-Op", 5, 65,
     "An automatic cannon left behind in the fortress. It fires at anything that moves in front "
     "of its barrel."},
    {"Auto Cannon-Op+", 5, 0, ""},
    {"Hound S-01", 5, 67,
     "A mechanical hound built to patrol the fortress corridors. It never sleeps and never "
     "loses a trail."},
    {"Hound S", 5, 0, ""},
    {"Mecha Ape", 5, 70,
     "A machine shaped like an ape, built for heavy labour and later armed for war."},
    {"Mecha Ape+", 5, 0, ""},
    {"Mecha Ape Archer", 5, 72,
     "A Mecha Ape with a launcher fitted to its arm. It keeps its distance and fires bolts of "
     "steel."},
    {"Mechamander", 5, 75,
     "A mechanical salamander with a flame thrower in its jaws. Its metal body glows red as it "
     "fights."},
    {"Mecha Buffalo", 5, 77,
     "A massive machine in the shape of a buffalo. It rams intruders with its iron horns."},
    {"Mecha Buffalo+", 5, 0, ""},
    {"Electric Bird", 5, 80,
     "A mechanical bird that stores lightning in its wings and strikes with sudden shocks."},
    {"Electric Bird+", 5, 0, ""},
    {"Mechazard", 5, 83,
     "A war machine shaped like a reptile, with thick plating. Its sensors track prey in "
     "complete darkness."},
    {"Auto Cannon-Ex", 5, 87,
     "An improved automatic cannon with a longer barrel and heavier shells. It guards the heart "
     "of the fortress."},

    // 6 Undead Ground
    {"Lihorn Zombie", 6, 91,
     "A giant creature that keeps the Undead Ground entrance from intruders."},
    {"Ghost Blader", 6, 96,
     "The spirit of a swordsman who would not accept his death. His ghostly blade cuts through "
     "armour as if it were cloth."},
    {"Zombie Fighter", 6, 101,
     "A zombie that kept the fighting skills it had in life. It moves faster than common "
     "zombies."},
    {"Zombie Slater", 6, 106,
     "A hulking zombie armed with a great slab of slate. It batters its enemies into the "
     "ground."},
    {"Zombie Knight", 6, 111,
     "A knight who swore to guard this land forever and kept his oath past death."},
    {"Berserk Ghoul", 6, 116,
     "A ghoul in endless rage. It ignores its wounds and attacks until it is torn apart."},
    {"Vampire Servant", 6, 121,
     "A servant of the vampire lords, bound to them by blood. It drains the strength of those "
     "it touches."},
    {"Death Soldier", 6, 126,
     "A soldier of the army of the dead, clad in black steel. It marches in ranks and never "
     "retreats."},
    {"Death Giant", 6, 131,
     "A giant raised from an ancient battlefield. The ground shakes with each of its steps."},
    {"Spector", 6, 136,
     "A mighty spirit that commands the lesser ghosts. Its wail freezes the hearts of the "
     "living."},
    {"Wraith", 6, 141,
     "The most feared spirit of the Undead Ground. It feeds on the souls of those who fall "
     "before it."},

    // 7 Forgotten Ruin
    {"Stone Beetle", 7, 0,
     "A beetle whose shell has turned to stone over the ages. It sleeps among the rubble until "
     "disturbed."},
    {"Fire Beetle", 7, 0,
     "A beetle that glows with inner heat. Its shell is too hot to touch, and it sprays a "
     "burning liquid."},
    {"Giant Scorpion", 7, 0,
     " Rumor has it that there has been no survivor from this Giant Spider's poison."},
    {"Two-headed Hound", 7, 0,
     "A hound with two heads that never agree, except on whom to bite. It guards the gates of "
     "the ruin."},
    {"Lihorna", 7, 0,
     "A horned beast akin to the Lihorn, smaller but much faster. It hunts in pairs."},
    {"Sand Lihorn", 7, 0,
     "A Lihorn that has grown used to the sands around the ruin. Its hide has the colour of the "
     "dunes."},
    {"Griffin", 7, 0,
     "A proud beast with the body of a lion and the wings of an eagle. It nests high on the "
     "broken towers."},
    {"Cockatrice", 7, 0,
     "A bird-serpent whose gaze is said to stiffen the limbs. Wise hunters watch its feet, "
     "never its eyes."},
    {"Blade Peryton", 7, 0,
     "A winged stag whose antlers have grown into sharp blades. It dives from above and cuts as "
     "it passes."},
    {"Hexscyther", 7, 0,
     "A giant insect with six limbs shaped like scythes. It moves through the ruin like a "
     "reaper of flesh."},

    // 8 Lakeside
    {"Bloody Orc", 8, 0,
     "An orc of a warlike clan that paints itself with the blood of its enemies."},
    {"Bloody Orc Mage", 8, 0,
     "An orc shaman of the Bloody clan who casts spells of fire and fury."},
    {"Dark Gnoll", 8, 0,
     "A hyena-like raider that lives by plunder. Dark Gnolls fight with crude spears and dirty "
     "tricks."},
    {"Dark Gnoll Mage", 8, 0,
     "A Gnoll that has learned a little dark magic. It curses its enemies from behind its "
     "packmates."},
    {"Bloody Harpy Slave", 8, 0,
     "A harpy captured and enslaved by the orcs. It attacks on command, screeching in pain."},
    {"Bloody Harpy Warrior", 8, 0,
     "A harpy trained by the orcs to fight from the air. Its talons are fitted with iron "
     "hooks."},
    {"Dark Troll", 8, 0,
     "A dark-skinned troll whose wounds close almost as fast as they are dealt. Only fire slows "
     "its healing."},
    {"Bloody Ogre", 8, 0,
     "A huge ogre that serves the Bloody clan as its battering ram. It wields a tree trunk as a "
     "club."},
    {"Iron Gargoyle", 8, 0,
     "An artificial creature that is made with iron. It stands motionless on the same spot, "
     "just like the other Gargoyles until an enemy gets near to it, and then attacks the enemy "
     "without any pre-warning. Has similar skin to an Iron Golem."},
    {"Dark Minotaurus", 8, 0,
     "A bull-headed giant that lives in the caves by the lake. It charges with lowered horns "
     "and tramples all in its way."},
    {"Iron Golem", 8, 0,
     "A golem forged of iron by the lake's ancient smiths. It feels nothing and stops for "
     "nothing."},
    {"Berderk Faello", 8, 0,
     "A warlord who united the lakeside clans under his banner. He leads from the front with a "
     "huge axe."},

    // 9 Lake in Dusk
    {"Wurk", 9, 0, "A scout of the dusk tribes who watches the lake shore from the reeds."},
    {"Radark", 9, 0, "A hunter of the dusk tribes, armed with a heavy crossbow."},
    {"Jidarsch", 9, 0, "A brute of the dusk tribes who fights with a spiked flail."},
    {"Fashik", 9, 0,
     "A nimble raider of the dusk tribes. He strikes and vanishes into the twilight."},
    {"Pogarr", 9, 0,
     "A heavy warrior of the dusk tribes, slow but nearly impossible to knock down."},
    {"Ballu", 9, 0, "A beast tamer of the dusk tribes who fights beside his trained hounds."},
    {"Pirouro", 9, 0, "A blade dancer who spins through battle with a pair of curved knives."},
    {"Hauk", 9, 0, "A hawk-eyed archer of the tribes who never misses at long range."},
    {"Lehifee", 9, 0, "A witch of the dusk tribes who calls on the spirits of the lake."},
    {"Ergdusu", 9, 0, "A shaman in a mask of bone who heals the wounds of his kin."},
    {"Etuor", 9, 0, "A guard of the tribal camp who carries a shield as tall as himself."},
    {"Caschnarr", 9, 0,
     "A captain of the dusk tribes who leads raids on the villages across the lake."},
    {"Rik", 9, 0, "A small but cunning thief who steals the supplies of careless travellers."},
    {"Haschnarc", 9, 0, "A champion of the tribes, proud and reckless in battle."},
    {"Grischnarc", 9, 0, "The brother of Haschnarc, crueller and more cunning than he is."},
    {"Zigdris Faello", 9, 0,
     "The chieftain of the dusk tribes and rival of Berderk Faello. He rules his warriors with "
     "an iron will."},

    // 10 Ruina Station
    {"Invader Mecha Ape T-2", 10, 0,
     "A Mecha Ape of the second series, rebuilt by the invaders. Its armour is thicker than that "
     "of the old models."},
    {"Invader Mecha Ape T-B", 10, 0,
     "A Mecha Ape refitted by the invaders for close combat, with blades in place of hands."},
    {"Invader Excavator-R2", 10, 0,
     "A mining machine turned into a weapon. Its drills bore through stone and steel alike."},
    {"Invader Mecha Bear", 10, 0,
     "A heavy machine in the shape of a bear that guards the depots of the station."},
    {"Invader Mecha Spider", 10, 0,
     "A many-legged machine that climbs walls and ceilings to ambush intruders."},
    {"Invader Mecha Spider R", 10, 0,
     "An improved Mecha Spider that fires bursts of energy from the turret on its back."},

    // 11 Tower of the Dead B1F
    {"Agrya", 11, 0,
     "A restless spirit that guards the lower halls of the tower. It whispers the names of "
     "those it has slain."},
    {"Anelion", 11, 0,
     "A fallen priest who serves the masters of the tower. His prayers now call on darkness."},
    {"Vuicekra", 11, 0,
     "A blood-drinking creature that hangs from the ceilings of the tower and drops onto its "
     "prey."},
    {"Rettooth", 11, 0,
     "A huge rat-like beast that feeds on the dead of the tower. Its teeth gnaw through iron "
     "bars."},
    {"Pertz von Zatellerean", 11, 0,
     "A vampire noble of the Zatellerean family. He greets intruders as guests before he feeds "
     "on them."},
    {"General Zombie", 11, 0,
     "A general of an ancient army who still gives orders to his dead troops."},
    {"Flesh Golem", 11, 0,
     "A golem sewn together from the bodies of the fallen and driven by the dark magic of the "
     "tower."},
    {"Werewolf", 11, 0,
     "A man cursed to become a wolf. In the tower the moon never sets, so he never turns "
     "back."},
    {"Libers Pertz von Zatellerean", 11, 0,
     "A descendant of a historical vampire family, the Zatellerans. His name Libers means "
     "resurrection."},
    {"The Mergaheph", 11, 0,
     "A monstrous being of many souls fused into one. It rules the first floor beneath the "
     "tower."},

    // 12 Tower of the Dead B2F
    {"Prozaque von Zatellerean", 12, 0,
     "The head of the Zatellerean family, who has ruled the tower for centuries. No one can "
     "match his power over blood."},
    {"Perzen Bhha", 12, 0,
     "A knight who gave his soul to the Zatellerean family for eternal strength. He guards the "
     "stairs to the lowest halls."},
    {"Fellins Luerow", 12, 0,
     "A sorceress who studied forbidden magic in the tower. Her spells twist the flesh of her "
     "enemies."},
    {"Arban Raikette", 12, 0,
     "A swordsman whose blade has tasted the blood of a hundred heroes. He waits in the dark for "
     "a worthy opponent."},
    {"Printz Verzen", 12, 0,
     "A prince of a fallen kingdom who found shelter among the undead. He still dreams of a "
     "throne."},
    {"Killian Grausten", 12, 0,
     "A cruel executioner in the service of the tower's masters. His great axe is never "
     "clean."},
    {"Ekzane", 12, 0,
     "An ancient demon sealed in the depths of the tower. Its seal grows weaker with every "
     "passing year."},
    {"Jumar Carbo", 12, 0,
     "An alchemist who made the tower his workshop. His potions turn men into monsters."},
    {"Andreas Schultz", 12, 0,
     "A vampire hunter who became a prisoner of the tower. He calls himself a \"sin-repenting "
     "soul\" and fights anyone who comes near."},
};

// Set one above the entry count, as the static_assert below demands. The builder places entries
// from row 1, so the last of the 165 entries lands on row 165.
constexpr std::size_t kMonsterSlots = 166;
// Keeps the slot count and the entry count in step, so adding a monster without raising
// kMonsterSlots stops the build. Row numbers are positions in the list, so inserting an entry in
// the middle shifts every later row number that FindMonsterByName returns.
static_assert(std::size(kMonsterRows) == kMonsterSlots - 1);

// Removes only the plain space character. Hyphens, '+', digits and any other characters are kept
// in order. For example, "Auto Cannon-Op+" becomes "AutoCannon-Op+" and "Lynxhorn Zombie Leader"
// becomes "LynxhornZombieLeader". An empty view gives an empty string.
std::string WithoutBlanks(std::string_view text) {
  std::string result;
  for (char c : text) {
    // Each kept character is appended as it is met, so the result is the input order with the
    // spaces dropped, never longer than the input.
    if (c != ' ') result.push_back(c);
  }
  return result;
}

}  // namespace

// Reads only kMonsterRows and writes only db.Monsters, so it needs no other table to be built
// first. Entry i of the list, counted from 0, lands on row i + 1. For example, "Nipper Lug" goes
// to row 1 and "Andreas Schultz", the last entry, goes to row 165.
void BuildMonsterTable(GameDatabase& db) {
  Table<MonsterType>& table = db.Monsters;
  // The slot count is set before any row is reached through Row below, so the table is sized for
  // all 165 entries before the first one is written.
  table.SetSlots(kMonsterSlots);
  // Starts at 1 to match where FindMonsterByName begins its scan. Starting at 0 would put "Nipper
  // Lug" on row 0, which the lookup never looks at, and would move every other monster down by
  // one.
  std::size_t row = 1;
  // Visits the entries in list order and writes six fields per row. Any other fields of
  // MonsterType keep whatever the row already held, because this loop does not touch them.
  for (const MonsterRow& src : kMonsterRows) {
    // The post-increment hands the current number to Row and then advances it, so the entries take
    // consecutive rows with no gaps.
    MonsterType& m = table.Row(row++);
    // The name is taken exactly as listed, with spaces and case intact, because FindMonsterByName
    // compares against this field.
    m.Name = src.name;
    // A variant's empty description is carried over as is. No text is borrowed from the monster it
    // varies.
    m.Description = src.description;
    m.Map = src.map;
    // A single listed level fills both ends of the range, so every range this builder writes is
    // one value wide, for example 20 to 20 for "Lynxhorn Zombie Leader".
    m.LevelMin = src.level;
    m.LevelMax = src.level;
    // The picture name is derived rather than listed. Two names that differ only by spaces, such
    // as "A B" and "AB", would therefore share one picture name.
    m.Picture = WithoutBlanks(src.name);
  }
}

// Checks rows one by one in row order, so if two rows had the same name the lower row would be
// returned; under this builder that is the entry nearer the top of kMonsterRows. Matching goes by
// equality of the whole name: "Hound S" finds only its own row and not "Hound S-01".
std::uint16_t FindMonsterByName(const Table<MonsterType>& table, std::string_view name) {
  // Row 0 is never examined, which is what leaves 0 free as the no-match result. The upper bound
  // is inclusive, so the row numbered HighSlot() is checked too.
  for (std::size_t row = 1; row <= table.HighSlot(); ++row) {
    // The row number is narrowed to 16 bits. The 165 rows this builder writes fit with room to
    // spare.
    if (table[row].Name == name) return static_cast<std::uint16_t>(row);
  }
  // Returned only when every row from 1 to HighSlot() failed to match. It is never a row number
  // found by the scan, because the scan starts at 1.
  return 0;
}

}  // namespace velmora
