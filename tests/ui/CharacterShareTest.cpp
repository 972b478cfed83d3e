#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <algorithm>
#include <memory>

#include "PageFixture.h"
#include "character/CharacterCode.h"
#include "character/CharacterPage.h"
#include "character/Roster.h"

namespace velmora::testing {
namespace {

// The character page with saved characters in its roster, prepared as the loading sequence
// does, and active so that its shortcuts reach it.
class CharacterShareTest : public PageTest {
 protected:
  void Start(const std::vector<CharacterType>& saved) {
    for (const CharacterType& c : saved) ASSERT_TRUE(chars.Append(c));
    page_ = std::make_unique<CharacterPage>(chars, db, pictures.imgCharClas, messages);
    page_->PrepareCharacterPage();
    page_->show();
    page_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(page_.get()));
  }
  CharacterPage& Page() { return *page_; }
  static QClipboard& Clipboard() { return *QGuiApplication::clipboard(); }
  std::vector<QString> ListNames() {
    std::vector<QString> names;
    for (int i = 0; i < Page().listChar->topLevelItemCount(); ++i)
      names.push_back(Page().listChar->topLevelItem(i)->text(2));
    return names;
  }

  Roster chars;

 private:
  std::unique_ptr<CharacterPage> page_;
};

CharacterType Mage() {
  CharacterType c = DefaultCharacter();
  c.SetName("Ёлка");
  c.Class = 6;
  c.Level = 42;
  c.SwordRank = 2;
  c.MagicRank = 5;
  c.INT = 120;
  c.HP = 333;
  c.MP = 777;
  return c;
}

TEST_F(CharacterShareTest, CopiedCodePastesBackAsANewSavedCharacter) {
  Start({Mage()});
  CharacterPage& p = Page();
  EXPECT_EQ(p.btnCopyCode->geometry(), QRect(597, 4, 130, 24));
  EXPECT_EQ(p.btnPasteCode->geometry(), QRect(597, 28, 130, 24));
  EXPECT_EQ(p.btnPasteCode->accessibleName(), QStringLiteral("Вставить код"));

  // The selected saved character's code.
  ASSERT_EQ(p.View().SelectedRow(), std::optional<std::size_t>(0));
  QTest::mouseClick(p.btnCopyCode, Qt::LeftButton);
  const QString code = Clipboard().text();
  EXPECT_EQ(code.toStdString(), CharacterCode(Mage()));
  EXPECT_EQ(p.btnCopyCode->accessibleDescription(),
            QStringLiteral("Код персонажа скопирован в буфер обмена"));

  QTest::mouseClick(p.btnPasteCode, Qt::LeftButton);
  EXPECT_TRUE(messages.boxes.empty());
  ASSERT_EQ(chars.SavedCount(), 2u);
  // Everything a character is comes back; the bytes left behind a shorter name, which mean
  // nothing, do not travel in the code.
  CharacterType expected = Mage();
  std::fill(expected.Name.begin() + 1 + expected.Name[0], expected.Name.end(), 0);
  EXPECT_EQ(EncodeCharacter(chars.Saved(1)), EncodeCharacter(expected));
  // Shown as a click on its new row shows it: the stored HP and MP, not recalculated ones.
  EXPECT_EQ(ListNames(), (std::vector<QString>{"Ёлка", "Ёлка"}));
  EXPECT_EQ(p.listChar->currentItem(), p.listChar->topLevelItem(1));
  EXPECT_EQ(p.edCharName->text(), QStringLiteral("Ёлка"));
  EXPECT_EQ(p.edCharLevel->value(), 42);
  EXPECT_EQ(p.labCharMP->text(), QStringLiteral("777"));

  // With no row selected, the character on the page; Ctrl+V on the list adds it.
  p.listChar->clearSelection();
  ASSERT_FALSE(p.View().SelectedRow());
  p.edCharName->setFocus();
  QTest::keyClick(p.edCharName, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(p.edCharName, "Clone");
  QTest::mouseClick(p.btnCopyCode, Qt::LeftButton);
  p.listChar->setFocus();
  QTest::keyClick(p.listChar, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(ListNames(), (std::vector<QString>{"Ёлка", "Ёлка", "Clone"}));
  EXPECT_EQ(chars.Saved(2).GetName(), "Clone");

  // In the name field Ctrl+V is the field's own: the code goes into the text, not the roster.
  p.edCharName->setFocus();
  QTest::keyClick(p.edCharName, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(p.edCharName, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(chars.SavedCount(), 3u);
  EXPECT_TRUE(Clipboard().text().startsWith(p.edCharName->text()));
  EXPECT_TRUE(p.edCharName->text().startsWith("VM2-C-")) << Clipboard().text().toStdString();
  EXPECT_TRUE(messages.boxes.empty());
}

TEST_F(CharacterShareTest, BadCodeOrFullRosterGivesOneBoxAndChangesNothing) {
  std::vector<CharacterType> full(kMaxSavedCharacters - 1, Mage());
  Start(full);
  CharacterPage& p = Page();
  const CharacterBytes current = EncodeCharacter(chars.Current());

  QString damaged = QString::fromStdString(CharacterCode(Mage()));
  damaged[20] = damaged[20] == '0' ? '1' : '0';
  const std::pair<QString, QString> cases[] = {
      {damaged, "повреждён"}, {"VM3-C-0000", "формате 3"}, {"", "пуст"}};
  for (const auto& [bad, says] : cases) {
    SCOPED_TRACE(bad.toStdString());
    messages.boxes.clear();
    Clipboard().setText(bad);
    QTest::mouseClick(p.btnPasteCode, Qt::LeftButton);
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_TRUE(messages.boxes[0].text.contains(says)) << messages.boxes[0].text.toStdString();
    EXPECT_EQ(chars.SavedCount(), kMaxSavedCharacters - 1);
    EXPECT_EQ(p.listChar->topLevelItemCount(), 254);
    EXPECT_EQ(EncodeCharacter(chars.Current()), current);
  }

  // The 255th fits; the 256th is refused as "Добавить" refuses it.
  Clipboard().setText(QString::fromStdString(CharacterCode(Mage())));
  messages.boxes.clear();
  QTest::mouseClick(p.btnPasteCode, Qt::LeftButton);
  EXPECT_TRUE(messages.boxes.empty());
  QTest::mouseClick(p.btnPasteCode, Qt::LeftButton);
  ASSERT_EQ(messages.boxes.size(), 1u);
  EXPECT_EQ(
      messages.boxes[0].text,
      QStringLiteral("Список персонажей заполнен: сохранить можно не больше 255 персонажей."));
  EXPECT_EQ(chars.SavedCount(), kMaxSavedCharacters);
  EXPECT_EQ(p.listChar->topLevelItemCount(), 255);
}

}  // namespace
}  // namespace velmora::testing
