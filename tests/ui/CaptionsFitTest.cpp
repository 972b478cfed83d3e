#include <QAbstractButton>
#include <QCheckBox>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextDocument>
#include <map>

#include "TahomaFaces.h"
#include "UiFixture.h"
#include "tests/support/InLanguage.h"
#include "ui/Fonts.h"

namespace velmora::testing {
namespace {

// Every caption of every page shows whole in its control, in each language the interface
// speaks: a translation that runs wider than the room the page gives is a fault of the
// translation, never a reason to move a control.
class CaptionsFit : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(UseTahomaMetrics());
  }

  // The text a control shows, without its mnemonic's "&".
  static QString Shown(QString text) {
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    text.replace(u'\x01', u'&');
    return text;
  }

  // The room a caption's text has in its control, or a negative number for a control whose
  // text is not a one-line caption (pictures, wrapped and rich texts).
  static double Room(QWidget& widget) {
    if (auto* label = qobject_cast<QLabel*>(&widget)) {
      if (label->wordWrap() || label->textFormat() == Qt::RichText ||
          Qt::mightBeRichText(label->text()) || label->text().contains(u'\n'))
        return -1;
      return label->contentsRect().width() - 2 * label->margin();
    }
    if (auto* box = qobject_cast<QCheckBox*>(&widget)) {
      QStyleOptionButton option;
      option.initFrom(box);
      const int indicator = box->style()->pixelMetric(QStyle::PM_IndicatorWidth, &option, box);
      const int spacing = box->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &option, box);
      return box->width() - indicator - spacing;
    }
    if (auto* button = qobject_cast<QPushButton*>(&widget)) {
      if (!button->icon().isNull()) return -1;
      // The frame and a little air on either side.
      return button->width() - 6;
    }
    return -1;
  }

  static QString TextOf(QWidget& widget) {
    if (auto* label = qobject_cast<QLabel*>(&widget)) return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(&widget)) return button->text();
    return {};
  }

  // Every caption wider than its room, named by page and control.
  std::map<std::string, std::string> CutCaptions() {
    std::map<std::string, std::string> cut;
    for (Page* page : frmMain->Pages()) {
      frmMain->ShowPage(frmMain->pg->indexOf(page));
      QCoreApplication::processEvents();
      for (QWidget* widget : page->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(page)) continue;
        const QString text = Shown(TextOf(*widget));
        const double room = Room(*widget);
        if (text.isEmpty() || room < 0) continue;
        const double width = QFontMetricsF(widget->font()).horizontalAdvance(text);
        if (width > room)
          cut[page->objectName().toStdString() + "/" + widget->objectName().toStdString()] =
              text.toStdString() + ": " + std::to_string(width) + " > " + std::to_string(room);
      }
    }
    return cut;
  }

  static std::string Listed(const std::map<std::string, std::string>& cut) {
    std::string listed;
    for (const auto& [name, why] : cut) listed += name + " \"" + why + "\"\n";
    return listed;
  }
};

TEST_F(CaptionsFit, EveryCaptionShowsWholeInRussianAndInEnglish) {
  if (FacesStandIn()) GTEST_SKIP() << "wine has no Arial nor the dialog face: widths are measured on Linux";
  UseSampleData();
  StartProgram();
  const auto russian = CutCaptions();
  EXPECT_TRUE(russian.empty()) << Listed(russian);
  InLanguage english(Language::English);
  const auto inEnglish = CutCaptions();
  EXPECT_TRUE(inEnglish.empty()) << Listed(inEnglish);
}

}  // namespace
}  // namespace velmora::testing
