#include <QCoreApplication>
#include <QFontInfo>
#include <QHeaderView>
#include <QStyle>
#include <QToolButton>
#include <map>
#include <optional>
#include <string>

#include "PageFixture.h"
#include "TahomaFaces.h"
#include "character/CharacterRecord.h"
#include "monsters/MonsterPage.h"
#include "quests/QuestPage.h"
#include "tests/support/InLanguage.h"
#include "ui/Fonts.h"
#include "ui/SkinStyle.h"

namespace velmora::testing {
namespace {

// The monster and the quest page in the program's Tahoma 8 and style, in each language: every
// caption ends before the control to its right, the list headers' words fit their columns and
// the search fields' hints show whole beside the clear button. Controls stay where they are; a
// translation that does not fit takes a shorter word.
class MonsterQuestFit : public PageTest {
 protected:
  void SetUp() override {
    PageTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(UseTahomaMetrics());
  }
  void TearDown() override {
    for (QWidget* page : shown_)
      for (QWidget* widget : page->findChildren<QWidget*>()) widget->setStyle(nullptr);
  }

  void Show(QWidget& page) {
    page.setFont(QFont("Tahoma", 8));
    for (QWidget* widget : page.findChildren<QWidget*>()) widget->setStyle(&style_);
    page.resize(1001, 558);
    page.show();
    QCoreApplication::processEvents();
    shown_.push_back(&page);
  }

  // What does not fit, by control, with its width and room.
  using Cut = std::map<std::string, std::string>;
  static void Note(Cut& cut, const QWidget* control, const QString& text, int width, int room) {
    if (width > room)
      cut[control->objectName().toStdString() + " \"" + text.toStdString() + "\""] =
          std::to_string(width) + " > " + std::to_string(room);
  }
  static void Headers(Cut& cut, const QTreeWidget& list) {
    const QHeaderView* header = list.header();
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    for (int column = 0; column < list.columnCount(); ++column) {
      const QString text = list.headerItem()->text(column);
      Note(cut, &list, text, header->fontMetrics().horizontalAdvance(text) + 2 * margin,
           header->sectionSize(column));
    }
  }
  static void Hint(Cut& cut, const QLineEdit& field) {
    const auto* clear = field.findChild<QToolButton*>();
    ASSERT_NE(clear, nullptr) << "the field has its clear button once shown";
    // The frame and the text's margin on the left.
    Note(cut, &field, field.placeholderText(),
         field.fontMetrics().horizontalAdvance(field.placeholderText()) + 4, clear->x());
  }
  static void Before(Cut& cut, const QLabel& label, const QWidget& next) {
    Note(cut, &label, label.text(), label.x() + label.fontMetrics().horizontalAdvance(label.text()),
         next.x());
  }
  static void Button(Cut& cut, const QPushButton& button) {
    // The frame and a little air on either side.
    Note(cut, &button, button.text(), button.fontMetrics().horizontalAdvance(button.text()) + 6,
         button.width());
  }

  static std::string Listed(const Cut& cut) {
    std::string listed;
    for (const auto& [what, why] : cut) listed += "\n  " + what + ": " + why;
    return listed;
  }

  CharacterType character = DefaultCharacter();

 private:
  SkinStyle style_;
  std::vector<QWidget*> shown_;
};

TEST_F(MonsterQuestFit, CaptionsFitInRussianAndInEnglish) {
  if (FacesStandIn()) GTEST_SKIP() << "wine has no Arial nor the dialog face: widths are measured on Linux";
  QuestPage quests(db, pictures);
  MonsterPage monsters(
      db, pictures, [this]() -> const CharacterType& { return character; }, DataFolder(), messages);
  Show(quests);
  Show(monsters);
  for (const Language language : {Language::Russian, Language::English}) {
    SCOPED_TRACE(language == Language::Russian ? "Russian" : "English");
    std::optional<InLanguage> speaking;
    if (language == Language::English) speaking.emplace(language);
    Cut cut;
    Before(cut, *quests.labQlevel, *quests.labQl);
    Before(cut, *quests.labQname, *quests.labQn);
    Before(cut, *quests.labPoint, *quests.cmbPoint);
    Before(cut, *quests.labQpoint, *quests.edQpoint);
    Before(cut, *quests.labQhint, *quests.edQhint);
    for (const QPushButton* button : {quests.btnQprev, quests.btnQnext, quests.btnPoint})
      Button(cut, *button);
    Headers(cut, *quests.listQ);
    Headers(cut, *monsters.listMob);
    ASSERT_NO_FATAL_FAILURE(Hint(cut, *quests.edSearch));
    ASSERT_NO_FATAL_FAILURE(Hint(cut, *monsters.edSearch));
    EXPECT_TRUE(cut.empty()) << Listed(cut);
  }
}

}  // namespace
}  // namespace velmora::testing
