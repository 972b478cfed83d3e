#include <QFileInfo>
#include <QGraphicsDropShadowEffect>
#include <QTest>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <initializer_list>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "PageFixture.h"
#include "info/InfoPage.h"
#include "tests/fakes/RecordingLauncher.h"

namespace velmora::testing {
namespace {

using Words = std::vector<std::string>;

class FixedCommand final : public BrowserCommandSource {
 public:
  explicit FixedCommand(std::string value) : value_(std::move(value)) {}
  std::optional<std::string> CommandTemplate() const override { return value_; }

 private:
  std::string value_;
};

using InfoPageTest = PageTest;

TEST_F(InfoPageTest, CreditsAtTheirPlaces) {
  InfoPage p;
  struct Line {
    QLabel* label;
    QRect place;
    const char* text;  // role texts; name lines hold names
    QColor shadow;     // name lines only
  };
  const QColor none;
  for (const Line& l : std::initializer_list<Line>{
           {p.sLabelFX1, {16, 12, 67, 32}, nullptr, QColor(255, 0, 0)},
           {p.sLabelFX2,
            {136, 16, 318, 24},
            "Разработка программы, заполнение баз программы.",
            none},
           {p.sLabelFX3, {16, 44, 109, 32}, nullptr, QColor(255, 255, 0)},
           {p.sLabelFX4,
            {136, 48, 384, 24},
            "Хранитель знаний об игре, коррекция ошибок и многое другое.",
            none},
           {p.sLabelFX9, {36, 96, 128, 24}, "Отдельное спасибо:", none},
           {p.sLabelFX6,
            {12, 124, 385, 24},
            "За дельные предложения по усовершенствованию программы:",
            none},
           {p.sLabelFX5, {400, 120, 273, 32}, nullptr, QColor(0, 255, 0)},
           {p.sLabelFX8, {12, 156, 144, 24}, "За найденные ошибки:", none},
           {p.sLabelFX7, {160, 152, 276, 32}, nullptr, QColor(0, 255, 0)},
           {p.sLabelFX10,
            {12, 184, 444, 24},
            "За упоминание об источнике, который позволил заполнить базу квестов:",
            none},
           {p.sLabelFX11, {460, 180, 87, 32}, nullptr, QColor(0, 255, 0)}}) {
    SCOPED_TRACE(l.label->objectName().toStdString());
    EXPECT_EQ(l.label->geometry(), l.place);
    EXPECT_FALSE(l.label->text().isEmpty());
    EXPECT_EQ(l.label->palette().color(QPalette::WindowText), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_LE(l.label->fontMetrics().horizontalAdvance(l.label->text()), l.place.width());
    const auto* shadow = qobject_cast<QGraphicsDropShadowEffect*>(l.label->graphicsEffect());
    ASSERT_NE(shadow, nullptr);
    if (l.text) {
      EXPECT_EQ(l.label->text(), QString::fromUtf8(l.text));
    } else {
      EXPECT_EQ(l.label->font().family(), "Times New Roman");
      EXPECT_EQ(l.label->font().pixelSize(), 21);
      EXPECT_TRUE(l.label->font().bold());
      EXPECT_EQ(shadow->color(), l.shadow);
      EXPECT_EQ(shadow->offset(), QPointF(2, 2));
    }
  }
  EXPECT_EQ(p.sLabelFX5->text().count(", "), 2);
  EXPECT_EQ(p.sLabelFX7->text().count(", "), 2);

  EXPECT_EQ(p.btnSite->text(), "Официальный сайт");
  EXPECT_EQ(p.btnSite->geometry(), QRect(860, 412, 125, 33));
  EXPECT_EQ(p.btnForum->text(), "Русский форум");
  EXPECT_EQ(p.btnForum->geometry(), QRect(860, 448, 125, 33));
  EXPECT_EQ(p.imgLogo->geometry(), QRect(858, 491, 131, 58));
  const QImage logo = p.imgLogo->pixmap().toImage();
  EXPECT_EQ(qAlpha(logo.pixel(0, 0)), 0);  // transparent ground
}

TEST_F(InfoPageTest, ButtonsOpenTheirAddressesThroughTheLauncher) {
  const FixedCommand command(R"("/opt/web browser/web" --new-window "%1")");
  RecordingLauncher launcher;
  InfoPage page(command, launcher, messages);
  QTest::mouseClick(page.btnSite, Qt::LeftButton);
  QTest::mouseClick(page.btnForum, Qt::LeftButton);
  EXPECT_EQ(launcher.started,
            (std::vector<Words>{{"/opt/web browser/web", "--new-window", kSiteAddress},
                                {"/opt/web browser/web", "--new-window", kForumAddress}}));
  EXPECT_TRUE(std::string(kSiteAddress).starts_with("https://www.example.com/"));
  EXPECT_TRUE(std::string(kForumAddress).starts_with("https://forum.example.org/"));
  EXPECT_TRUE(messages.boxes.empty());
}

// No browser can be started: a message says so and shows the address to copy. A missing
// command is the same failure.
TEST_F(InfoPageTest, ALinkThatCannotOpenSaysSoWithItsAddress) {
  const FixedCommand command("/nowhere/browser %1");
  RecordingLauncher launcher;
  launcher.fails = true;
  InfoPage page(command, launcher, messages);
  QTest::mouseClick(page.btnForum, Qt::LeftButton);
  ASSERT_EQ(messages.boxes.size(), 1u);
  EXPECT_TRUE(messages.boxes[0].text.contains("Не удалось открыть ссылку"))
      << messages.boxes[0].text.toStdString();
  EXPECT_TRUE(messages.boxes[0].text.contains(kForumAddress));

  const FixedCommand none("");
  InfoPage blank(none, launcher, messages);
  QTest::mouseClick(blank.btnSite, Qt::LeftButton);
  ASSERT_EQ(messages.boxes.size(), 2u);
  EXPECT_TRUE(messages.boxes[1].text.contains(kSiteAddress));
}

// The message a link gives when no browser can be started for it.
QString NotOpenedMessage(const std::string& address) {
  const FixedCommand none("");
  RecordingLauncher launcher;
  MessageRecorder recorder;
  InfoPage page(none, launcher, recorder);
  page.OpenUrl(address);
  return recorder.boxes.size() == 1 ? recorder.boxes[0].text : QString();
}

// A browser that started and then failed says so as one that could not start, with the
// address; the click itself has answered before.
TEST_F(InfoPageTest, ABrowserThatFailsAfterTheClickSaysSoWithItsAddress) {
  const FixedCommand command("web %1");
  RecordingLauncher launcher;
  {
    InfoPage page(command, launcher, messages);
    QTest::mouseClick(page.btnForum, Qt::LeftButton);
    EXPECT_TRUE(messages.boxes.empty());
    launcher.EndWithError(0);
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].text, NotOpenedMessage(kForumAddress));
    QTest::mouseClick(page.btnSite, Qt::LeftButton);
  }
  // The page is gone when its browser fails: nobody is left to tell.
  launcher.EndWithError(1);
  EXPECT_EQ(messages.boxes.size(), 1u);
}

// Real browser commands, small scripts that wait for the test before they end as told: the
// click answers while the browser still runs, and how it ends decides whether the link says
// it was not opened.
TEST_F(InfoPageTest, ARealBrowserCommandIsWatchedWithoutWaitingForIt) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows opens addresses through its shell, whose answer is final at once";
#else
  const struct {
    const char* name;
    int status;
    std::chrono::milliseconds handOver;
    bool reported;
  } cases[] = {
      {"xdg-open without a browser: exits 3", 3, std::chrono::hours(1), true},
      {"handed over: exits 0", 0, std::chrono::hours(1), false},
      {"fails after it took the address over", 3, std::chrono::milliseconds(0), false},
  };
  ASSERT_FALSE(DataFile("").contains(' '));
  const std::string script = DataFile("browser").toStdString();
  const std::string release = DataFile("release").toStdString();
  ASSERT_EQ(::mkfifo(release.c_str(), 0600), 0);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    messages.boxes.clear();
    {
      std::ofstream file(script);
      file << "#!/bin/sh\nread line < '" << release << "'\n"
           << "echo \"Couldn't find a suitable web browser!\" >&2\nexit " << c.status << "\n";
    }
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    WatchingProcessLauncher launcher(c.handOver);
    const FixedCommand command(script + " %1");
    InfoPage page(command, launcher, messages);
    QTest::mouseClick(page.btnSite, Qt::LeftButton);
    // The click has answered; the browser waits for the release, so it still runs.
    EXPECT_EQ(launcher.Running(), 1);
    EXPECT_TRUE(messages.boxes.empty());
    std::ofstream(release) << "go\n";  // opens when the script reads
    QTRY_COMPARE_WITH_TIMEOUT(launcher.Running(), 0, 30000);
    if (c.reported) {
      ASSERT_EQ(messages.boxes.size(), 1u);
      EXPECT_EQ(messages.boxes[0].text, NotOpenedMessage(kSiteAddress));
    } else {
      EXPECT_TRUE(messages.boxes.empty());
    }
  }
#endif
}

// The real start: each hostile address reaches `touch` as one file name in the test's folder,
// and nothing in it runs as a command of its own.
TEST_F(InfoPageTest, RealStartPassesHostileAddressesAsOneArgument) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows opens addresses through its shell, never a command (WebAddressTest)";
#endif
  ASSERT_FALSE(DataFile("").contains(' '));
  const FixedCommand command("touch " + DataFile("%1").toStdString());
  WatchingProcessLauncher launcher;
  InfoPage page(command, launcher, messages);
  const QStringList addresses{"a;touch semi", "b$(touch dollar)", "c`touch tick`",
                              "d\"; touch quote; \"", "e && touch and"};
  for (const QString& address : addresses) page.OpenUrl(address.toStdString());
  // The programs run on their own: wait until each has ended.
  QTRY_COMPARE_WITH_TIMEOUT(launcher.Running(), 0, 30000);
  EXPECT_TRUE(messages.boxes.empty());
  for (const QString& address : addresses)
    EXPECT_TRUE(QFileInfo::exists(DataFile(address))) << address.toStdString();
  for (const char* other : {"semi", "dollar", "tick", "quote", "and", "a", "d", "e"}) {
    EXPECT_FALSE(QFileInfo::exists(DataFile(other))) << other;
    EXPECT_FALSE(QFileInfo::exists(other)) << other;
  }
}

}  // namespace
}  // namespace velmora::testing
