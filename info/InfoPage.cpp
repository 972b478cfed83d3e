#include "info/InfoPage.h"

#include <QComboBox>
#include <QGraphicsDropShadowEffect>
#include <QPointer>
#include <utility>

#include "platform/WebAddress.h"
#include "ui/Artwork.h"
#include "ui/Controls.h"
#include "ui/PictureList.h"
#include "ui/ProgramTitle.h"
#include "ui/Skin.h"
#include "ui/Translations.h"

namespace velmora {

namespace {

const QColor kSilver(0xC0, 0xC0, 0xC0);

// The credit names.
const char* const kLeadName = "Arlen";
const char* const kKeeperName = "Merrow";
const char* const kIdeaNames = "Tavi, Quill, Rook";
const char* const kBugNames = "Fenn, Lark, Moss";
const char* const kSourceName = "Ysolde";

QLabel* AddCredit(QWidget* parent, const char* name, const QString& text, QRect place,
                  const QFont& font, const QColor& shadow, qreal offset, qreal blur) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setFont(font);
  label->setGeometry(place);
  label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  SetTextColour(label, kSilver);
  auto* effect = new QGraphicsDropShadowEffect(label);
  effect->setColor(shadow);
  effect->setOffset(offset, offset);
  effect->setBlurRadius(blur);
  label->setGraphicsEffect(effect);
  return label;
}

}  // namespace

PageEntry InfoPage::Entry() {
  return {70, "pgInfo", QT_TRANSLATE_NOOP("Pages", "Информация"),
          [](const PageContext& context) { return new InfoPage(context.Messages); }};
}

InfoPage::InfoPage(MessageBoxes& messages, QWidget* parent) : Page(parent), messages_(messages) {
#ifdef _WIN32
  // The shell's answer is final: it has handed the address over or it has failed.
  open_ = [](const std::string& address, ProgramLauncher::Failure) {
    return OpenWithWindowsShell(address);
  };
#else
  // The page's own: the browsers it started run on when it goes.
  auto* launcher = new WatchingProcessLauncher(kHandOverTime, this);
  open_ = [launcher](const std::string& address, ProgramLauncher::Failure failed) {
    return velmora::OpenUrl(DesktopBrowser(), *launcher, address, std::move(failed));
  };
#endif
  CreateControls();
}

InfoPage::InfoPage(const BrowserCommandSource& source, ProgramLauncher& launcher,
                   MessageBoxes& messages, QWidget* parent)
    : Page(parent),
      open_([&source, &launcher](const std::string& address, ProgramLauncher::Failure failed) {
        return velmora::OpenUrl(source, launcher, address, std::move(failed));
      }),
      messages_(messages) {
  CreateControls();
}

void InfoPage::CreateControls() {
  QFont nameFont("Times New Roman");
  nameFont.setPixelSize(21);
  nameFont.setBold(true);
  // The stand-in for Tahoma runs wider than the original: the role texts take a slightly
  // smaller, tighter face so that each fits the place of its line.
  QFont roleFont("Tahoma");
  roleFont.setPixelSize(12);
  roleFont.setLetterSpacing(QFont::AbsoluteSpacing, -0.5);
  QFont buttonFont("Tahoma");
  buttonFont.setPixelSize(11);
  buttonFont.setLetterSpacing(QFont::AbsoluteSpacing, -0.5);

  const auto nameLine = [&](const char* name, const char* text, QRect place, QColor colour) {
    return AddCredit(this, name, QString::fromUtf8(text), place, nameFont, colour, 2, 3);
  };
  // The role texts are set by Retranslate.
  const auto roleLine = [&](const char* name, QRect place) {
    return AddCredit(this, name, QString(), place, roleFont, Qt::black, 1, 2);
  };

  sLabelFX1 = nameLine("sLabelFX1", kLeadName, QRect(16, 12, 67, 32), Qt::red);
  sLabelFX2 = roleLine("sLabelFX2", QRect(136, 16, 318, 24));
  sLabelFX3 = nameLine("sLabelFX3", kKeeperName, QRect(16, 44, 109, 32), Qt::yellow);
  sLabelFX4 = roleLine("sLabelFX4", QRect(136, 48, 384, 24));
  sLabelFX9 = roleLine("sLabelFX9", QRect(36, 96, 128, 24));
  sLabelFX6 = roleLine("sLabelFX6", QRect(12, 124, 385, 24));
  sLabelFX5 = nameLine("sLabelFX5", kIdeaNames, QRect(400, 120, 273, 32), Qt::green);
  sLabelFX8 = roleLine("sLabelFX8", QRect(12, 156, 144, 24));
  sLabelFX7 = nameLine("sLabelFX7", kBugNames, QRect(160, 152, 276, 32), Qt::green);
  sLabelFX10 = roleLine("sLabelFX10", QRect(12, 184, 444, 24));
  sLabelFX11 = nameLine("sLabelFX11", kSourceName, QRect(460, 180, 87, 32), Qt::green);

  btnSite = new QPushButton(this);
  btnSite->setObjectName("btnSite");
  btnSite->setGeometry(860, 412, 125, 33);
  btnForum = new QPushButton(this);
  btnForum->setObjectName("btnForum");
  btnForum->setGeometry(860, 448, 125, 33);
  for (QPushButton* button : {btnSite, btnForum}) button->setFont(buttonFont);
  connect(btnSite, &QPushButton::clicked, this, &InfoPage::btnSiteClick);
  connect(btnForum, &QPushButton::clicked, this, &InfoPage::btnForumClick);

  const QImage logo = MaskedPicture(LogoPicture());
  imgLogo = new QLabel(this);
  imgLogo->setObjectName("imgLogo");
  imgLogo->setPixmap(QPixmap::fromImage(logo));
  imgLogo->setGeometry(QRect(QPoint(858, 491), logo.size()));

  // The language of the interface, in the free room above the buttons. Each language is named
  // in itself and the list's accessible name is in both, so a player who reads neither the
  // caption nor the other language still finds it.
  labLanguage = new QLabel(this);
  labLanguage->setObjectName("labLanguage");
  labLanguage->setGeometry(860, 354, 125, 16);
  cmbLanguage = new QComboBox(this);
  cmbLanguage->setObjectName("cmbLanguage");
  cmbLanguage->setGeometry(860, 372, 125, 24);
  for (const Language language : {Language::Russian, Language::English})
    cmbLanguage->addItem(LanguageName(language), static_cast<int>(language));
  cmbLanguage->setAccessibleName(QStringLiteral("Язык / Language"));
  labLanguage->setBuddy(cmbLanguage);
  connect(cmbLanguage, &QComboBox::activated, this, [this](int index) {
    ChooseLanguage(static_cast<Language>(cmbLanguage->itemData(index).toInt()));
  });
  SetTabOrder(this, {cmbLanguage, btnSite, btnForum});
  Retranslate();
}

void InfoPage::Retranslate() {
  sLabelFX2->setText(tr("Разработка программы, заполнение баз программы."));
  sLabelFX4->setText(tr("Хранитель знаний об игре, коррекция ошибок и многое другое."));
  sLabelFX9->setText(tr("Отдельное спасибо:"));
  sLabelFX6->setText(tr("За дельные предложения по усовершенствованию программы:"));
  sLabelFX8->setText(tr("За найденные ошибки:"));
  sLabelFX10->setText(tr("За упоминание об источнике, который позволил заполнить базу квестов:"));
  btnSite->setText(tr("Официальный сайт"));
  btnForum->setText(tr("Русский форум"));
  imgLogo->setAccessibleName(tr("Логотип"));
  labLanguage->setText(tr("Язык"));
  cmbLanguage->setCurrentIndex(cmbLanguage->findData(static_cast<int>(CurrentLanguage())));
}

void InfoPage::ChooseLanguage(Language language) {
  chosen_ = language;
  if (language != CurrentLanguage()) UseLanguage(language);
}

void InfoPage::RestoreSession(const SessionStore& store) {
  if (store.Read(kLanguageSetting)) chosen_ = ChosenLanguage(store);
}

void InfoPage::SaveSession(SessionStore& store) const {
  // Only a choice the player made: without one the next start follows the system again.
  if (chosen_) WriteLanguageChoice(store, *chosen_);
}

void InfoPage::OpenUrl(const std::string& address) {
  // The click answers at once; a browser that fails afterwards is told while the page lives.
  ProgramLauncher::Failure failed = [page = QPointer<InfoPage>(this), address] {
    if (page) page->ReportNotOpened(address);
  };
  if (!open_(address, std::move(failed))) ReportNotOpened(address);
}

void InfoPage::ReportNotOpened(const std::string& address) {
  // The address stays on screen to be selected and copied into a browser by hand.
  messages_.Warning(window(), ApplicationTitle(),
                    tr("Не удалось открыть ссылку: не запускается браузер.\n"
                       "Скопируйте адрес и откройте его вручную:\n%1")
                        .arg(QString::fromStdString(address)));
}

void InfoPage::btnSiteClick() { OpenUrl(kSiteAddress); }

void InfoPage::btnForumClick() { OpenUrl(kForumAddress); }

}  // namespace velmora
