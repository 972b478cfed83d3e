#pragma once

#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "character/CharacterView.h"
#include "character/Roster.h"
#include "ui/MessageBoxes.h"
#include "ui/Page.h"

namespace velmora {

class PictureList;
struct GameDatabase;

// The character planner page: header, roster list, name, class, level, stats, ranks and
// the values that follow from them. It edits the current character of the roster; its state
// is the view's, which the controls show.
class CharacterPage : public Page {
  Q_OBJECT
 public:
  CharacterPage(Roster& chars, const GameDatabase& db, const PictureList& imgCharClas,
                MessageBoxes& messages = DesktopMessages(), QWidget* parent = nullptr);

  // Place 10, "pgChar", "Персонаж".
  static PageEntry Entry();

  const CharacterView& View() const { return view_; }

  void RestoreSession(const SessionStore& store) override;
  void SaveSession(SessionStore& store) const override;
  void Retranslate() override;

  QLabel* pbChar;
  QLabel* labCharName;
  QLabel* labCharHP;
  QLabel* labCharMP;
  QPushButton* btnCharAdd;
  QPushButton* btnCharChange;
  QPushButton* btnCharDel;
  QPushButton* btnCopyCode;
  QPushButton* btnPasteCode;
  QPushButton* btnUndo;
  QPushButton* btnRedo;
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

  void PrepareCharacterPage();
  void ShowCharacter();
  void FillCharacterList();
  void DrawClassEmblem();

  void edCharNameChange(const QString& text);
  void cmbCharClasChange(int index);
  void cmbCharSkill1Change(int index);
  void cmbCharSkill2Change(int index);
  // A finished edit of the level or of a stat field.
  void edCharStatChange(CharacterView::StatField field, int value);
  void btnCharResetClick();
  // The loadout's plan: level and stats set as one step, which shows `madeOn` (null: this
  // page) when it is undone or done again.
  void ApplyPlan(int level, int str, int intl, int dex, Page* madeOn = nullptr);
  void btnCharAddClick();
  void btnCharChangeClick();
  void btnCharDelClick();
  void listCharClick();
  // The list's selection moved (a click, the keyboard); -1 when none is selected.
  void listCharSelect(int row);
  // Share codes through the clipboard: the selected saved character's (else the current one's)
  // is copied; a pasted one is added to the roster and shown.
  void btnCopyCodeClick();
  void btnPasteCodeClick();
  // Another page reads codes this page does not know (a build: a character with its sets):
  // `paste` is tried first with the clipboard's text and says whether it took it, or refused it
  // with its own message.
  void TakeCodesWith(std::function<bool(const std::string& text)> paste);
  // Adds a character from elsewhere to the roster and shows it, as one step named `text` that
  // shows `madeOn` when undone; false when the roster is full (said in a message).
  bool AddSharedCharacter(const CharacterType& c, const QString& text, Page* madeOn = nullptr);

  // Every change of the current character and of the roster is one step of the history back
  // (Ctrl+Z) and forward (Ctrl+Y, Ctrl+Shift+Z); typing into one field is one step, and a
  // second edit of the field after the focus left it another. A change after a step back drops
  // the steps forward.
  // What is shown now is where the steps start (after the start-up and the session).
  void ForgetUndoSteps();
  // Puts the roster and the page back as they were at a step.
  void RestoreStep(const CharacterView::Snapshot& snapshot);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateControls();
  void CreateShareControls();
  void CreateUndoControls();
  // The change the next Render shows is one step named `text`; steps with the same `merge`
  // (above -1) that follow each other in one edit of a field are one.
  void NameStep(const QString& text, int merge = -1);
  void RecordStep();
  void FillChoices();
  // Shows the view's state. What the controls show is remembered, so that a field is only
  // written when the view changed it (a rewrite would move the cursor of a field being typed
  // in), and no handler runs for what the page writes itself.
  void Render();
  void RenderList();
  // Tells the other pages (CharacterChanged) when the current character is not the one they
  // last saw: anything of it changed, or another character was chosen.
  void ReportCurrentCharacter();

  // The captions of the name, class and level fields, in the interface's words.
  QLabel* labCharN_ = nullptr;
  QLabel* labCharClas_ = nullptr;
  QLabel* labCharLevel_ = nullptr;
  QFont captionFont_;
  CharacterView view_;
  const PictureList& imgCharClas_;
  MessageBoxes& messages_;
  const GameDatabase& db_;  // read by pasted share codes
  bool rendering_ = false;
  CharacterView::Fields shownFields_;
  std::vector<CharacterView::ListRow> shownRows_;
  std::optional<std::size_t> shownSelection_;
  unsigned drawnEmblems_ = 0;
  QImage header_;  // the frame with every emblem drawn so far drawn into it, the last on top
  CharacterType reportedCharacter_;
  EntryId reportedId_ = 0;
  std::function<bool(const std::string&)> otherCodes_;
  CharacterView::Snapshot lastStep_;
  bool stepsReady_ = false;
  bool restoring_ = false;
  QString stepText_;
  int stepMerge_ = -1;
  Page* stepPage_ = nullptr;  // where the next step was made, when not on this page
  int edit_ = 0;              // counts the edits of the fields: a step merges only within one
};

}  // namespace velmora
