#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "draw/DrawList.h"
#include "equipment/UpgradeState.h"
#include "gamedb/OneBased.h"

namespace velmora {

struct GameDatabase;

// A base value line: the value with its upgrade bonus, and what folded options add to it.
struct CardValueLine {
  std::string Name;
  int Value = 0;
  unsigned OptionAmount = 0;
  std::string Shown() const;  // "9+8"
  std::string Text() const;   // "Attack: 9+8"
};

// A line of an amount: a force-upgrade option ("Critical Dmg. inc. +15%", Name then Prefix) or
// the craft bonus ("1slot Item Drop 1.4 times", no Name).
struct CardAmountLine {
  std::string Name;
  std::string Prefix;
  unsigned Amount = 0;
  bool Tenths = false;
  std::string Suffix;
  std::string Shown() const;  // the line without its name: "+15%"
  std::string Text() const;
};

// The STR, INT and DEX a character class needs for the item.
struct CardRequirement {
  std::uint8_t ForClass = 0;
  std::string ClassName;
  OneBased<std::uint16_t, 3> Req;
};

// Everything the card of an item shows, before it is placed and coloured for a character.
struct ItemCardContent {
  std::string Name;  // with the upgrade level
  Colour NameColour;
  std::string Use;  // "Warrior only", empty for none
  std::uint16_t MinLevel = 0;
  bool Bind = false;
  std::vector<CardValueLine> Values;
  std::vector<CardAmountLine> Options;
  std::optional<CardAmountLine> Craft;
  std::vector<std::uint8_t> SlotOptions;  // force-upgrade row per usable slot, 0 = empty
  std::vector<CardRequirement> Requirements;
  // Character classes that may use the item; empty when the item names none.
  std::vector<std::uint8_t> UsableBy;
};

// The contents of the card of equipment row `item` with an upgrade state; none for item 0 or a
// row the table does not have.
std::optional<ItemCardContent> CardContent(const GameDatabase& db, std::uint16_t item,
                                           const UpgradeState& state);

// The STR, INT and DEX that class `i` (1 or 2) of the item's kind needs for it with the state's
// upgrades, in 16-bit arithmetic as the card shows them; all 0 for a row the table lacks.
OneBased<std::uint16_t, 3> RequirementsAt(const GameDatabase& db, std::uint16_t item, int i,
                                          const UpgradeState& state);

// Which of the kind's two classes (1 or 2) a character class is for the item, when it may use
// it at all; 0 when it may not.
int UserIndex(const GameDatabase& db, std::uint16_t item, std::uint8_t characterClass);

// An item's name with its upgrade level: "Mithril Orb +3", the bare name at +0.
std::string UpgradedName(const std::string& name, std::uint8_t upgrade);

// "Level 99 or above".
std::string LevelText(std::uint16_t minLevel);

// Colour of the name line, by upgrade level, slots and craft bonus.
Colour NameColour(const UpgradeState& state);

// Steps an upgrade level counts for the base values.
int UpgradeSteps(int upgrade);

// An amount as shown on the card: whole, or tenths with one decimal ("1.4").
std::string FormatAmount(unsigned amount, bool tenths);

}  // namespace velmora
