/*
 * Keeps what the character page shows, without widgets, as the state of its controls (fields_,
 * figures_, rows_, selection, emblem), and applies each handler's operation to the roster's
 * current character (slot 0) before refreshing that state. Handlers call ChangeName, ChooseClass,
 * EnterStat, Reset and the like; Show recalculates the derived values through
 * RecalculateCharacter. TakeSnapshot and Restore capture and restore the whole state for undo,
 * sharing unchanged saved-character lists between snapshots.
 */
#include "character/CharacterView.h"

#include <algorithm>

#include "character/StatInput.h"
#include "gamedb/Cp1251.h"
#include "gamedb/GameDatabase.h"

namespace velmora {

namespace {

// What a stat field shows of a stored stat.
int FieldValue(std::uint16_t stat) { return std::min<int>(stat, kMaxStatInput); }

CharacterView::ListRow RowOf(const CharacterType& c) { return {c.ShownLevel(), c.GetName()}; }

}  // namespace

CharacterView::CharacterView(Roster& chars, const GameDatabase& db) : chars_(chars), db_(db) {}

// The class list is filled from the database's slots 1..HighSlot; an empty list leaves the class
// row at -1. With no saved characters the default one is reset at the level field's value;
// otherwise row 0 is loaded.
void CharacterView::PrepareCharacterPage() {
  chars_.Current() = DefaultCharacter();
  classNames_.clear();
  for (std::size_t row = 1; row <= db_.CharacterClasses.HighSlot(); ++row)
    classNames_.push_back(db_.CharacterClasses[row].Name);
  rankNames_.assign(db_.RankUp.RankName.begin(), db_.RankUp.RankName.end());
  fields_.ClassRow = classNames_.empty() ? -1 : 0;
  fields_.SwordRow = fields_.MagicRow = rankNames_.empty() ? -1 : 0;

  FillCharacterList();
  if (chars_.SavedCount() == 0) {
    Reset();
  } else {
    selected_ = 0;
    ChooseSelected();
  }
}

void CharacterView::ShowCharacter() { Show(true); }

// Rank rows come from the clamped ranks: a stored rank of 0 shows as row 0.
void CharacterView::Show(bool writeStats) {
  CharacterType& c = chars_.Current();
  SetNameField(c.GetName());
  // The fields show the stats before the skill effects add to them.
  if (writeStats) {
    fields_.STR = FieldValue(c.STR);
    fields_.INT = FieldValue(c.INT);
    fields_.DEX = FieldValue(c.DEX);
  }
  const CharacterFigures figures = RecalculateCharacter(db_, c);
  figures_ = Figures{c.HP, c.MP, c.FreePoints, figures.Shown};
  fields_.SwordRow = c.ShownSwordRank() - 1;
  fields_.MagicRow = c.ShownMagicRank() - 1;
}

CharacterView::Snapshot CharacterView::TakeSnapshot(const Snapshot* previous) const {
  Snapshot s;
  const std::vector<CharacterType>& all = chars_.Chars();
  // Slot 0 is the current character and is stored separately, so only slots from 1 on are
  // compared. The four-iterator std::equal also reports a difference in length, and reusing the
  // previous pointer makes an unchanged roster cost nothing.
  const bool same = previous && previous->Saved &&
                    std::equal(all.begin() + 1, all.end(), previous->Saved->begin(),
                               previous->Saved->end());
  s.Saved = same ? previous->Saved
                 : std::make_shared<const std::vector<CharacterType>>(all.begin() + 1, all.end());
  s.Ids = previous && previous->Ids && *previous->Ids == chars_.Ids()
              ? previous->Ids
              : std::make_shared<const std::vector<EntryId>>(chars_.Ids());
  s.Current = chars_.Current();
  s.Inputs = fields_;
  s.NameCaption = nameCaption_;
  s.Shown = figures_;
  s.Selected = selected_;
  s.EmblemClass = emblemClass_;
  return s;
}

void CharacterView::Restore(const Snapshot& s) {
  chars_.Restore(s.Current, *s.Saved, s.Ids ? *s.Ids : std::vector<EntryId>{});
  ListSavedRows();
  fields_ = s.Inputs;
  nameCaption_ = s.NameCaption;
  figures_ = s.Shown;
  selected_ = s.Selected;
  // The draw count grows only when the emblem differs, so the page redraws the header just when
  // the restored emblem is not the one shown.
  if (s.EmblemClass != emblemClass_) {
    emblemClass_ = s.EmblemClass;
    ++emblemDraws_;
  }
}

void CharacterView::ListSavedRows() {
  rows_.clear();
  for (std::size_t row = 0; row < chars_.SavedCount(); ++row)
    rows_.push_back(RowOf(chars_.Saved(row)));
}

void CharacterView::FillCharacterList() {
  ListSavedRows();
  selected_.reset();
}

void CharacterView::DrawClassEmblem() {
  emblemClass_ = chars_.Current().ShownClass();
  ++emblemDraws_;
}

void CharacterView::SetNameField(const std::string& text) {
  if (text != fields_.Name) ChangeName(text);
}

void CharacterView::ChangeName(const std::string& text) {
  fields_.Name = text;
  CharacterType& c = chars_.Current();
  // The caption is read back from the stored name, so it shows the name as cut to 20 characters
  // and with "?" for characters outside 1251.
  c.SetName(Utf8Left(text, kNameCapacity));
  nameCaption_ = c.GetName();
}

void CharacterView::ChooseClass(int row) {
  fields_.ClassRow = row;
  chars_.Current().Class = static_cast<std::uint8_t>(row + 1);
}

void CharacterView::ChooseSwordRank(int row) {
  fields_.SwordRow = row;
  chars_.Current().SwordRank = static_cast<std::uint8_t>(row + 1);
  ShowCharacter();
}

void CharacterView::ChooseMagicRank(int row) {
  fields_.MagicRow = row;
  chars_.Current().MagicRank = static_cast<std::uint8_t>(row + 1);
  ShowCharacter();
}

void CharacterView::EnterStat(StatField field, int value) {
  fields_.Stat(field) = value;
  CharacterType& c = chars_.Current();
  // The typed value is stored first so ApplyStatInput sees all four fields; when it returns true
  // the fields take the character's stats in place of what was typed. Show(false) then leaves the
  // stat fields alone.
  if (ApplyStatInput(db_, c, fields_.Level, fields_.STR, fields_.INT, fields_.DEX)) {
    fields_.STR = c.STR;
    fields_.INT = c.INT;
    fields_.DEX = c.DEX;
  }
  Show(false);
}

void CharacterView::Reset() {
  // Uses the level field's value, which is why ApplyPlan sets it before calling.
  ResetCharacter(db_, chars_.Current(), fields_.Level);
  DrawClassEmblem();
  ShowCharacter();
}

void CharacterView::ApplyPlan(int level, int str, int intl, int dex) {
  fields_.Level = level;
  Reset();
  // The plan never lies below what the reset gives, so no stat is cut back on the way.
  EnterStat(StatField::STR, str);
  EnterStat(StatField::INT, intl);
  EnterStat(StatField::DEX, dex);
}

bool CharacterView::Add() {
  if (!chars_.Add()) return false;
  // The selection does not move to the new row.
  rows_.push_back(RowOf(chars_.Current()));
  return true;
}

void CharacterView::SaveOverSelected() {
  if (!selected_ || !chars_.SaveOver(*selected_)) return;
  // The row shows what was saved: the name as well as the level.
  rows_[*selected_] = RowOf(chars_.Saved(*selected_));
}

void CharacterView::DeleteSelected() {
  if (!selected_ || !chars_.Delete(*selected_)) return;
  // Selects row 0 afterwards and loads it; when no rows remain, the current character stays as it
  // was and is shown again.
  rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(*selected_));
  selected_.reset();
  if (!rows_.empty()) {
    selected_ = 0;
    ChooseSelected();
  } else {
    ShowCharacter();
  }
}

void CharacterView::SelectRow(std::optional<std::size_t> row) {
  // A row at or past the end clears the selection: with 5 rows, row 5 selects nothing.
  selected_ = row && *row < rows_.size() ? row : std::nullopt;
}

void CharacterView::ChooseSelected() {
  // Nothing changes when there is no selection or the roster refuses the load. Class row and level
  // field come from the clamped values before the emblem is drawn and ShowCharacter writes the
  // stats.
  if (!selected_ || !chars_.Load(*selected_)) return;
  const CharacterType& c = chars_.Current();
  SetNameField(c.GetName());
  ChooseClass(c.ShownClass() - 1);
  fields_.Level = c.ShownLevel();
  DrawClassEmblem();
  ShowCharacter();
}

const CharacterType& CharacterView::CharacterToShare() const {
  return selected_ ? chars_.Saved(*selected_) : chars_.Current();
}

bool CharacterView::AddCharacter(const CharacterType& c) {
  // On success the new row becomes the selection and is loaded as the current character.
  if (!chars_.Append(c)) return false;
  rows_.push_back(RowOf(c));
  selected_ = rows_.size() - 1;
  ChooseSelected();
  return true;
}

}  // namespace velmora
