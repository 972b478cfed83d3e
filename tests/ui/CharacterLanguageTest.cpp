/*
 * Checks that the character page rewords every caption, column title, accessible name and tooltip
 * in English while an InLanguage object is in scope, returns to Russian when it goes out of scope,
 * and leaves the character's own data untouched either way. The fixture builds the page over a
 * roster filled to kMaxSavedCharacters, gives every child widget Tahoma 8 and the SkinStyle, fixes
 * its size and loads row 1. One test then measures that captions, button words and header titles
 * fit their room in both languages. Another checks the core's messages as Said words them: Russian
 * plural forms of a count, and a file path carried through unchanged.
 */
#include <QCoreApplication>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QStyleOptionButton>
#include <QTest>
#include <filesystem>
#include <functional>
#include <memory>

#include "PageFixture.h"
#include "TahomaFaces.h"
#include "character/CharacterPage.h"
#include "character/CharactersFile.h"
#include "character/Roster.h"
#include "tests/support/InLanguage.h"
#include "ui/Fonts.h"
#include "ui/SkinStyle.h"
#include "ui/UndoHistory.h"
#include "ui/Words.h"

namespace velmora::testing {
namespace {

// The character page in the program's font and style, with a full roster of saved characters
// and the second one chosen.
class CharacterLanguageTest : public PageTest {
 protected:
  // The roster is filled to its limit so that pressing Add later raises the full-roster message
  // instead of adding a row. Row 1 differs from the others in name and class, so loading it
  // visibly changes the page. Loading needs both listCharSelect(1) and listCharClick(), and
  // processEvents() lets pending events be handled before any test reads the widgets.
  void SetUp() override {
    PageTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(UseTahomaMetrics());
    for (std::size_t i = 0; i < kMaxSavedCharacters; ++i) {
      CharacterType c = DefaultCharacter();
      c.SetName(i == 1 ? "Ёлка" : "Hero");
      c.Class = i == 1 ? 6 : 1;
      c.Level = 42;
      // Each append must succeed: a failure before the limit would leave the roster short of full.
      ASSERT_TRUE(chars.Append(c));
    }
    page_ = std::make_unique<CharacterPage>(chars, db, pictures.imgCharClas, messages);
    page_->PrepareCharacterPage();
    page_->setFont(QFont("Tahoma", 8));
    // findChildren only returns widgets that exist at this point, and each one gets the style so
    // that button and header metrics come from SkinStyle.
    for (QWidget* widget : page_->findChildren<QWidget*>()) widget->setStyle(&style_);
    // A fixed size makes the fit checks measure against the same geometry on every run.
    page_->resize(1001, 558);
    page_->show();
    page_->listCharSelect(1);
    page_->listCharClick();
    QCoreApplication::processEvents();
  }
  CharacterPage& Page() { return *page_; }

  Roster chars;

 private:
  // style_ is declared before page_, so page_ is destroyed first and no widget outlives the style
  // it points to.
  SkinStyle style_;
  std::unique_ptr<CharacterPage> page_;
};

// One interface text of the page: a label for failure output, how to read it from the page, and
// its expected UTF-8 wording in each language.
struct PageText {
  const char* what;
  std::function<QString(CharacterPage&)> read;
  const char* russian;
  const char* english;
};

TEST_F(CharacterLanguageTest, EveryWordOfThePageSwitchesLiveAndBack) {
  const PageText texts[] = {
      {"add", [](CharacterPage& p) { return p.btnCharAdd->text(); }, "Добавить", "Add"},
      {"save", [](CharacterPage& p) { return p.btnCharChange->text(); }, "Сохранить", "Save"},
      {"delete", [](CharacterPage& p) { return p.btnCharDel->text(); }, "Удалить", "Delete"},
      {"level column", [](CharacterPage& p) { return p.listChar->headerItem()->text(1); }, "Ур.",
       "Lv."},
      {"name column", [](CharacterPage& p) { return p.listChar->headerItem()->text(2); }, "Имя",
       "Name"},
      {"name caption", [](CharacterPage& p) { return p.findChild<QLabel*>("labCharN")->text(); },
       "Имя", "Name"},
      {"class caption",
       [](CharacterPage& p) { return p.findChild<QLabel*>("labCharClas")->text(); }, "Класс",
       "Class"},
      {"level caption",
       [](CharacterPage& p) { return p.findChild<QLabel*>("labCharLevel")->text(); }, "Уровень",
       "Level"},
      {"stat caption", [](CharacterPage& p) { return p.findChild<QLabel*>("labCharS1")->text(); },
       "STR", "STR"},
      {"reset", [](CharacterPage& p) { return p.btnCharReset->text(); }, "сброс", "reset"},
      {"warning", [](CharacterPage& p) { return p.labWarning->text(); }, "ХАРАКТЕРИСТИКЕ ЗАНИЖЕНЫ",
       "STATS TOO LOW"},
      {"copy", [](CharacterPage& p) { return p.btnCopyCode->text(); }, "Копировать код",
       "Copy code"},
      {"paste's name", [](CharacterPage& p) { return p.btnPasteCode->accessibleName(); },
       "Вставить код", "Paste code"},
      {"paste's tip", [](CharacterPage& p) { return p.btnPasteCode->toolTip(); },
       "Добавить в список персонажа из кода в буфере обмена, а из кода сборки — вместе с его "
       "комплектами (Ctrl+V)",
       "Add the character from the code on the clipboard to the list; from a build code, "
       "together with its sets (Ctrl+V)"},
      {"undo", [](CharacterPage& p) { return p.btnUndo->text(); }, "Отменить", "Undo"},
      {"redo's name", [](CharacterPage& p) { return p.btnRedo->accessibleName(); }, "Повторить",
       "Redo"},
      {"header's name", [](CharacterPage& p) { return p.pbChar->accessibleName(); },
       "Шапка персонажа", "Character header"},
      {"list's name", [](CharacterPage& p) { return p.listChar->accessibleName(); },
       "Список персонажей", "Character list"},
      {"class field's name", [](CharacterPage& p) { return p.cmbCharClas->accessibleName(); },
       "Класс", "Class"},
      {"sword's name", [](CharacterPage& p) { return p.cmbCharSkill1->accessibleName(); }, "Sword",
       "Sword"},
  };
  // What the page shows of the character, the game's names among it, stays as it is.
  const auto shown = [this] {
    // These are the character's data, not interface words. Translation must neither reload nor
    // reword them. The last entry is the current row's name column, or empty if no row is current.
    CharacterPage& p = Page();
    return QStringList{p.labCharName->text(),
                       p.cmbCharClas->currentText(),
                       p.cmbCharSkill1->currentText(),
                       p.labCharHP->text(),
                       QString::number(p.listChar->topLevelItemCount()),
                       p.listChar->currentItem() ? p.listChar->currentItem()->text(2) : ""};
  };
  const QStringList before = shown();
  // Confirms the fixture really loaded row 1 before anything is compared.
  ASSERT_EQ(before[0], QStringLiteral("Ёлка"));
  // Each call also compares shown() with the snapshot, so a language switch that touched the
  // character's data fails in either direction.
  const auto expect = [&](bool english) {
    for (const PageText& t : texts)
      EXPECT_EQ(t.read(Page()), QString::fromUtf8(english ? t.english : t.russian)) << t.what;
    EXPECT_EQ(shown(), before);
  };
  expect(false);
  {
    // Russian comes back when this object leaves the block, which the expect(false) after the
    // block checks.
    InLanguage english(Language::English);
    expect(true);
    // A step made now is named in the interface's words.
    Page().edCharName->setText("Fir");
    // The step created by typing a name is labelled in the current language.
    EXPECT_EQ(Page().UndoSteps()->undoText(), QStringLiteral("Name"));
    // The roster is full: the sentence and its count in English.
    Page().btnCharAddClick();
    // Add does nothing except show this one box, because the fixture already filled the roster.
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].text,
              QStringLiteral("The character list is full: at most 255 characters can be saved."));
    // The rename is undone so that shown() again matches the snapshot when the page is checked
    // after the block.
    Page().History().Undo();
  }
  expect(false);
  // The same full-roster refusal, now in Russian, is the second box recorded.
  Page().btnCharAddClick();
  ASSERT_EQ(messages.boxes.size(), 2u);
  EXPECT_EQ(
      messages.boxes[1].text,
      QStringLiteral("Список персонажей заполнен: сохранить можно не больше 255 персонажей."));
}

// The program's font and style: each caption ends before its field, each button's word fits
// inside its frame and each column title in its column, in either language.
TEST_F(CharacterLanguageTest, EveryWordFitsItsPlaceInEitherLanguage) {
  if (FacesStandIn()) GTEST_SKIP() << "wine has no Arial nor the dialog face: widths are measured on Linux";
  const auto check = [this](const char* language) {
    SCOPED_TRACE(language);
    // Both lambdas run in each language, and the trace names which language failed.
    CharacterPage& p = Page();
    const std::pair<const char*, QWidget*> captions[] = {{"labCharN", p.edCharName},
                                                         {"labCharClas", p.cmbCharClas},
                                                         {"labCharLevel", p.edCharLevel}};
    for (const auto& [name, field] : captions) {
      const auto* caption = p.findChild<QLabel*>(name);
      // The text's right end in page coordinates is the label's x, plus its contents' left edge,
      // plus the text's advance. For example, x 8, edge 0 and advance 40 end at 48, so the field
      // must start at 49 or later.
      const double end = caption->x() + caption->contentsRect().left() +
                         QFontMetricsF(caption->font()).horizontalAdvance(caption->text());
      EXPECT_LE(end, field->x() - 1) << caption->text().toStdString();
      // The captions' font must resolve to 13 pixels in both languages, so the widths above are
      // measured at the size the page draws.
      EXPECT_EQ(QFontInfo(caption->font()).pixelSize(), 13);
    }
    const QFontMetricsF warning(p.labWarning->font());
    EXPECT_LE(warning.horizontalAdvance(p.labWarning->text()), p.labWarning->contentsRect().width())
        << p.labWarning->text().toStdString();
    for (QPushButton* button : {p.btnCharAdd, p.btnCharChange, p.btnCharDel, p.btnCharReset,
                                p.btnCopyCode, p.btnPasteCode, p.btnUndo, p.btnRedo}) {
      QStyleOptionButton option;
      option.initFrom(button);
      // The style's contents rectangle is the button's width without its frame, the room its word
      // has.
      const QRect room =
          button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
      EXPECT_LE(QFontMetricsF(button->font()).horizontalAdvance(button->text()), room.width())
          << button->text().toStdString();
    }
    const QHeaderView& header = *p.listChar->header();
    for (const int column : {1, 2}) {
      const QString title = p.listChar->headerItem()->text(column);
      // The section's text stands within the style's margins on either side.
      const int margin = header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
      EXPECT_LE(QFontMetricsF(header.font()).horizontalAdvance(title),
                header.sectionSize(column) - 2 * margin)
          << title.toStdString();
    }
  };
  check("Russian");
  InLanguage english(Language::English);
  check("English");
}

// The core's sentences, worded by the interface: the Russian forms of a count, and a file's
// name that no translation touches.
TEST_F(CharacterLanguageTest, TheCoresSentencesAreSaidInTheInterfacesLanguage) {
  // Russian picks the noun form from the count: 1 and 21 take one form, while 2, 5 and 11 take
  // another, even though 11 ends in 1.
  const struct {
    long long n;
    const char* form;
  } counts[] = {{1, "персонажа"},
                {2, "персонажей"},
                {5, "персонажей"},
                {21, "персонажа"},
                {11, "персонажей"}};
  for (const auto& c : counts) {
    EXPECT_EQ(Said(RosterFullMessage().Count(c.n)),
              QStringLiteral("Список персонажей заполнен: сохранить можно не больше %1 %2.")
                  .arg(c.n)
                  .arg(QString::fromUtf8(c.form)))
        << c.n;
  }

  // A Cyrillic folder name shows that the path passes into the message untranslated in either
  // language.
  const std::filesystem::path folder = DataFolder() / "Папка";
  std::filesystem::create_directories(folder / kCharactersFileName);  // a folder, not a file
  Roster roster;
  // Reading fails because the characters file's path is a directory, so Read returns an error
  // rather than a value.
  const auto read = CharactersFile(folder).Read(roster);
  ASSERT_FALSE(read.has_value());
  const QString file = QString::fromStdString((folder / kCharactersFileName).string());
  EXPECT_TRUE(
      Said(read.error().Message)
          .startsWith(QStringLiteral("Не удалось прочитать файл персонажей \"") + file + "\": "))
      << read.error().Message;
  // The error was read while Russian was active, yet after the switch Said renders the same stored
  // Message in English. The test therefore expects the wording to happen when the message is said,
  // not when it is created.
  InLanguage english(Language::English);
  EXPECT_EQ(Said(RosterFullMessage().Count(1)),
            QStringLiteral("The character list is full: at most 1 character can be saved."));
  EXPECT_TRUE(
      Said(read.error().Message)
          .startsWith(QStringLiteral("Could not read the characters file \"") + file + "\": "))
      << Said(read.error().Message).toStdString();
}

}  // namespace
}  // namespace velmora::testing
