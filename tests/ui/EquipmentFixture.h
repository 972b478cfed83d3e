#pragma once

#include <QAbstractButton>
#include <QTest>
#include <memory>

#include "PageFixture.h"
#include "equipment/EquipmentPage.h"

namespace velmora::testing {

// The equipment page as the loading sequence leaves it: force buttons prepared, the card black,
// shown in the room and the font a tab of the main window gives it.
class EquipmentPageFixture : public PageTest {
 protected:
  void Start() {
    Start([this]() -> const CharacterType& { return current; });
  }
  void Start(CurrentCharacter reader) {
    page_ = std::make_unique<EquipmentPage>(db, std::move(reader), pictures, messages);
    page_->setFont(QFont("Tahoma", 8));  // as the main window gives its pages
    page_->resize(kPageSize);
    page_->PrepareForceButtons();
    page_->DrawItemCard(0);
    page_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(page_.get()));
  }
  EquipmentPage& Page() { return *page_; }
  void Click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

  static constexpr QSize kPageSize{1001, 558};
  CharacterType current = DefaultCharacter();

 private:
  std::unique_ptr<EquipmentPage> page_;
};

}  // namespace velmora::testing
