#pragma once

#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <QWidget>

#include "character/Roster.h"

namespace velmora {

class PictureList;

// The character planner page: header, roster list, name, class, level, stats, ranks and
// the values that follow from them. It edits the current character of the roster.
class CharacterPage : public QWidget {
  Q_OBJECT
 public:
  CharacterPage(Roster& chars, const PictureList& imgCharClas, QWidget* parent = nullptr);

  QLabel* pbChar;
  QLabel* labCharName;
  QLabel* labCharHP;
  QLabel* labCharMP;
  QPushButton* btnCharAdd;
  QPushButton* btnCharChange;
  QPushButton* btnCharDel;
  QTreeWidget* listChar;
  QLineEdit* edCharName;
  QComboBox* cmbCharClas;
  QSpinBox* edCharLevel;
  QPushButton* btnCharReset;
  QSpinBox* edCharSTR;
  QSpinBox* edCharINT;
  QSpinBox* edCharDEX;
  QLabel* labCharFree;
  QLabel* labCharAttack;
  QLabel* labCharMagic;
  QLabel* labCharDefense;
  QLabel* labCharHRate;
  QLabel* labCharDRate;
  QLabel* labWarning;
  QGroupBox* frSword;
  QGroupBox* frMagic;
  QGroupBox* frUpgrade;
  QComboBox* cmbCharSkill1;
  QComboBox* cmbCharSkill2;

  // Cleared while the program itself writes the level and stat fields.
  bool StatInputEnabled = true;

  void PrepareCharacterPage();
  void ShowCharacter();
  void FillCharacterList();
  void DrawClassEmblem();

  void edCharNameChange();
  void cmbCharClasChange();
  void cmbCharSkill1Change();
  void cmbCharSkill2Change();
  void edCharStatChange();
  void btnCharResetClick();
  void btnCharAddClick();
  void btnCharChangeClick();
  void btnCharDelClick();
  void listCharClick();

 private:
  void CreateControls();
  // Writes a value into a level or stat field without running the stat handler.
  void SetFieldQuietly(QSpinBox* field, int value);
  void AddListRow(const CharacterType& c);
  int SelectedRow() const;

  Roster& chars_;
  const PictureList& imgCharClas_;
  QImage header_;  // the frame with the last emblem drawn into it
};

}  // namespace velmora
