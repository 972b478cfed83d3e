#include <QCoreApplication>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QStyleOptionViewItem>
#include <QTreeWidget>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "PageFixture.h"
#include "TahomaFaces.h"
#include "character/CharacterPage.h"
#include "character/Roster.h"
#include "equipment/EquipmentPage.h"
#include "loadout/LoadoutPage.h"
#include "monsters/MonsterPage.h"
#include "quests/QuestPage.h"
#include "quests/QuestsFile.h"
#include "tests/support/InLanguage.h"
#include "ui/CutTextTips.h"
#include "ui/Fonts.h"
#include "ui/SkinStyle.h"

namespace velmora::testing {
namespace {

// The forms were laid out for Tahoma: every name the tables give must show whole in its place,
// without the "..." of a cut text, in the font the program sets.
class NamesFitTest : public PageTest {
 protected:
  void SetUp() override {
    PageTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(UseTahomaMetrics());
  }

  // The main window's font, which every page inherits.
  static QFont InterfaceFont() { return QFont("Tahoma", 8); }

  // Lays out and paints `page` as a tab of the main window shows it, in the program's style.
  void Show(QWidget& page) {
    page.setFont(InterfaceFont());
    for (QWidget* widget : page.findChildren<QWidget*>()) widget->setStyle(&style_);
    page.resize(1001, 558);
    page.show();
    QCoreApplication::processEvents();
  }

  // The texts of `column` wider than their room in the view, with their widths and rooms.
  static std::map<QString, QString> CutTexts(const QTreeWidget& view, int column) {
    std::map<QString, QString> cut;
    const QFontMetricsF metrics(view.font());
    const auto check = [&](QTreeWidgetItem* item) {
      const QString text = item->text(column);
      const double width = metrics.horizontalAdvance(text);
      const double room = TextRoom(view, view.indexFromItem(item, column));
      if (width > room) cut[text] = QString("%1 > %2").arg(width).arg(room);
    };
    for (int top = 0; top < view.topLevelItemCount(); ++top) {
      QTreeWidgetItem* item = view.topLevelItem(top);
      check(item);
      for (int child = 0; child < item->childCount(); ++child) check(item->child(child));
    }
    return cut;
  }

  static std::string Listed(const std::map<QString, QString>& texts) {
    std::string listed;
    for (const auto& [text, why] : texts) listed += "\n  " + (text + ": " + why).toStdString();
    return listed;
  }

 private:
  SkinStyle style_;
};

TEST_F(NamesFitTest, EveryItemOfEveryKindShowsWholeInTheTree) {
  CharacterType current;
  EquipmentPage page(db, [&]() -> const CharacterType& { return current; }, pictures, messages);
  Show(page);
  std::map<QString, QString> cut;
  for (int kind = 1; kind <= 9; ++kind) {
    page.FillTree(kind);
    // Every group open: the longest list, with its scroll bar taking room from the column.
    page.tree->expandAll();
    QCoreApplication::processEvents();
    ASSERT_GT(page.tree->topLevelItemCount(), 0) << "kind " << kind;
    cut.merge(CutTexts(*page.tree, 0));
  }
  EXPECT_TRUE(cut.empty()) << "cut in the item tree:" << Listed(cut);
}

// Every item at +7 in its part of the loadout list, and every class it is not for.
// The tests of the page's own words run in each language the interface speaks.
class NamesFitInEachLanguage : public NamesFitTest,
                               public ::testing::WithParamInterface<Language> {};
INSTANTIATE_TEST_SUITE_P(Languages, NamesFitInEachLanguage,
                         ::testing::Values(Language::Russian, Language::English),
                         [](const auto& info) {
                           return info.param == Language::English ? "English" : "Russian";
                         });

TEST_P(NamesFitInEachLanguage, EveryItemAndClassShowsWholeInTheLoadoutList) {
  InLanguage language(GetParam());
  CharacterType current = DefaultCharacter();
  LoadoutPage page(db, [&]() -> const CharacterType& { return current; }, messages);
  Show(page);
  std::map<QString, QString> cut;
  for (std::uint8_t cls = 1; cls <= 6; ++cls) {
    current.Class = cls;
    for (std::size_t row = 1; row <= db.Equipment.HighSlot(); ++row) {
      SharedItem item{static_cast<std::uint16_t>(row), {}};
      item.State.Upgrade = 7;
      page.Put(item);  // judged for the character as it is put
      for (const int column : {0, 1, 2}) cut.merge(CutTexts(*page.listSlots, column));
    }
  }
  EXPECT_TRUE(cut.empty()) << "cut in the loadout list:" << Listed(cut);
}

TEST_F(NamesFitTest, EveryMonsterLevelAndNameShowsWholeInTheMonsterList) {
#ifdef _WIN32
  GTEST_SKIP() << "offscreen on Windows lays wine's Tahoma out up to 3 px wider; measured on Linux";
#endif
  const CharacterType character;
  MonsterPage page(db, pictures, [&]() -> const CharacterType& { return character; },
                   DataFolder(), messages);
  Show(page);
  std::map<QString, QString> cut;
  std::set<QString> listed;
  for (int map = 1; map <= kMobMapCount; ++map) {
    page.SelectMobMap(static_cast<std::uint8_t>(map));
    QCoreApplication::processEvents();
    for (int row = 0; row < page.listMob->topLevelItemCount(); ++row)
      listed.insert(page.listMob->topLevelItem(row)->text(2));
    for (const int column : {1, 2}) cut.merge(CutTexts(*page.listMob, column));
  }
  std::set<QString> monsters;
  for (std::size_t row = 1; row < db.Monsters.SlotCount(); ++row)
    monsters.insert(QString::fromStdString(db.Monsters[row].Name));
  EXPECT_EQ(listed, monsters) << "every monster is on one of the maps";
  // Too wide for the column even in Tahoma; the list cuts them as the original did.
  const char* const tooWide[] = {
      "Libers Pertz von Zatellerean",  // 158 px, wider than the whole 150-px column
      "Prozaque von Zatellerean",      // 144.7 px, the text's room is 144 px within the margins
  };
  for (const char* name : tooWide) {
    EXPECT_TRUE(monsters.contains(name)) << name;
    cut.erase(name);
  }
  EXPECT_TRUE(cut.empty()) << "cut in the monster list:" << Listed(cut);
}

TEST_F(NamesFitTest, EverySampleQuestNameShowsWholeInTheQuestList) {
  ASSERT_TRUE(LoadQuestsFile(VELMORA_SAMPLE_DIR, db.Quests).has_value());
  ASSERT_GT(db.Quests.HighSlot(), 0u);
  QuestPage page(db, pictures);
  page.FillQuestList();
  Show(page);
  const std::map<QString, QString> cut = CutTexts(*page.listQ, 2);
  EXPECT_TRUE(cut.empty()) << "cut in the quest list:" << Listed(cut);
}

TEST_P(NamesFitInEachLanguage, EveryCaptionOfTheCharacterPageEndsBeforeItsField) {
  InLanguage language(GetParam());
  Roster chars;
  CharacterPage page(chars, db, pictures.imgCharClas, messages);
  Show(page);
  const std::pair<const char*, const char*> captions[] = {
      {"labCharN", "edCharName"},    {"labCharClas", "cmbCharClas"},
      {"labCharLevel", "edCharLevel"}, {"labCharS1", "edCharSTR"},
      {"labCharS2", "edCharINT"},    {"labCharS3", "edCharDEX"},
      {"labCharS4", "labCharFree"},  {"labCharS5", "labCharAttack"},
      {"labCharS6", "labCharMagic"}, {"labCharS7", "labCharDefense"},
      {"labCharS8", "labCharHRate"}, {"labCharS9", "labCharDRate"}};
  for (const auto& [captionName, fieldName] : captions) {
    const auto* caption = page.findChild<QLabel*>(captionName);
    const auto* field = page.findChild<QWidget*>(fieldName);
    ASSERT_TRUE(caption && field) << captionName;
    const double end = caption->x() + caption->contentsRect().left() +
                       QFontMetricsF(caption->font()).horizontalAdvance(caption->text());
    // A column of the page's own pixels between the caption and its field, so they never touch.
    EXPECT_LE(end, field->x() - 1) << caption->text().toStdString();
  }
}

// The captions the page asks for in bold 13-px Tahoma, each with the field to its right.
constexpr std::pair<const char*, const char*> kBoldCaptions[] = {
    {"labCharN", "edCharName"}, {"labCharClas", "cmbCharClas"}, {"labCharLevel", "edCharLevel"},
    {"labCharS1", "edCharSTR"}, {"labCharS2", "edCharINT"},     {"labCharS3", "edCharDEX"}};

// How much light the text gives, drawn white on black in the font.
qint64 Ink(const QFont& font, const QString& text) {
  QImage image(120, 30, QImage::Format_RGB32);
  image.fill(Qt::black);
  QPainter painter(&image);
  painter.setPen(Qt::white);
  painter.setFont(font);
  painter.drawText(2, 20, text);
  painter.end();
  qint64 ink = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) ink += qGray(image.pixel(x, y));
  return ink;
}

TEST_F(NamesFitTest, TheBoldCaptionsOfTheCharacterPageAreBoldTahoma) {
  Roster chars;
  CharacterPage page(chars, db, pictures.imgCharClas, messages);
  Show(page);
  for (const auto& [captionName, fieldName] : kBoldCaptions) {
    const auto* caption = page.findChild<QLabel*>(captionName);
    ASSERT_NE(caption, nullptr) << captionName;
    SCOPED_TRACE(caption->text().toStdString());
    const QFontInfo face(caption->font());
    EXPECT_EQ(face.family().toStdString(), "Tahoma");
    EXPECT_EQ(face.pixelSize(), 13);
    EXPECT_TRUE(face.bold());
  }
}

// Bold shows in the letters themselves, not only in wider spacing: fonts-wine's bold Tahoma has
// bold widths over the regular outlines.
TEST_F(NamesFitTest, TheBoldCaptionsOfTheCharacterPageAreDrawnHeavierThanRegular) {
#ifdef _WIN32
  GTEST_SKIP() << "wine's Tahoma Bold draws the regular outlines; Windows draws its own bold face";
#endif
  Roster chars;
  CharacterPage page(chars, db, pictures.imgCharClas, messages);
  Show(page);
  for (const auto& [captionName, fieldName] : kBoldCaptions) {
    const auto* caption = page.findChild<QLabel*>(captionName);
    ASSERT_NE(caption, nullptr) << captionName;
    QFont regular = caption->font();
    regular.setBold(false);
    const qint64 bold = Ink(caption->font(), caption->text());
    const qint64 plain = Ink(regular, caption->text());
    EXPECT_GT(bold, plain * 6 / 5) << caption->text().toStdString() << ": " << bold << " against "
                                   << plain << " in the regular face";
  }
}

// A desktop that hints fully puts emboldened letters on whole pixels, which draws them wider:
// the captions keep their places and show whole before their fields all the same.
TEST_P(NamesFitInEachLanguage, TheBoldCaptionsFitBeforeTheirFieldsUnderFullHinting) {
  InLanguage language(GetParam());
  QWidget window;
  QFont hinted = InterfaceFont();
  hinted.setHintingPreference(QFont::PreferFullHinting);
  window.setFont(hinted);
  Roster chars;
  auto* page = new CharacterPage(chars, db, pictures.imgCharClas, messages, &window);
  window.resize(1001, 558);
  window.show();
  QCoreApplication::processEvents();
  for (const auto& [captionName, fieldName] : kBoldCaptions) {
    const auto* caption = page->findChild<QLabel*>(captionName);
    const auto* field = page->findChild<QWidget*>(fieldName);
    ASSERT_TRUE(caption && field) << captionName;
    SCOPED_TRACE(caption->text().toStdString());
    EXPECT_EQ(caption->font().hintingPreference(), QFont::PreferFullHinting);
    EXPECT_EQ(caption->x(), 20);
    EXPECT_EQ(field->x(), 80);
    EXPECT_LE(caption->geometry().right(), field->x() - 1);
    const double end = caption->x() + caption->contentsRect().left() +
                       QFontMetricsF(caption->font()).horizontalAdvance(caption->text());
    EXPECT_LE(end, field->x() - 1);
    EXPECT_TRUE(QFontInfo(caption->font()).bold());
  }
}

}  // namespace
}  // namespace velmora::testing
