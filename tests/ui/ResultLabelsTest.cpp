#include <QAccessible>
#include <QLabel>
#include <QTextDocument>

#include "UiFixture.h"
#include "equipment/EquipmentPage.h"
#include "loadout/LoadoutPage.h"
#include "tests/support/InLanguage.h"

namespace velmora::testing {
namespace {

// Every label that shows a text gives it to screen readers: as its name, or, where the name
// is the label's caption, as its description.
using ResultLabels = UiTest;

TEST_F(ResultLabels, EveryShownTextReachesScreenReaders) {
  UseSampleData();
  StartProgram();
  // Results on the pages that show them in labels: an item in the loadout and its note.
  EquipmentPage& equipment = *frmMain->PageOf<EquipmentPage>();
  ASSERT_TRUE(equipment.ShowUpgradedItem(1, {}));
  equipment.btnToLoadout->click();
  const auto everyLabelReaches = [this] {
    for (QLabel* label : frmMain->findChildren<QLabel*>()) {
      const QString text = label->text();
      if (text.isEmpty()) continue;
      SCOPED_TRACE(label->objectName().toStdString() + ": " + text.toStdString());
      QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(label);
      ASSERT_NE(reader, nullptr);
      const QString name = reader->text(QAccessible::Name);
      const QString description = reader->text(QAccessible::Description);
      // Rich text reaches screen readers without its markup, which this comparison would not.
      if (label->textFormat() == Qt::RichText ||
          (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text)))
        continue;
      EXPECT_TRUE(name == text || description == text)
          << "name \"" << name.toStdString() << "\", description \"" << description.toStdString()
          << "\"";
    }
  };
  everyLabelReaches();
  {
    // The same in English, every label re-said.
    InLanguage english(Language::English);
    everyLabelReaches();
    EXPECT_TRUE(
        frmMain->PageOf<LoadoutPage>()->labPlan->text().contains(QStringLiteral("from level")));
  }
  EXPECT_TRUE(frmMain->PageOf<LoadoutPage>()->labPlan->text().contains(QStringLiteral("с уровня")));
}

}  // namespace
}  // namespace velmora::testing
