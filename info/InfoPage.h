#pragma once

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>

#include "info/BrowserCommand.h"
#include "ui/MessageBoxes.h"
#include "ui/Page.h"
#include "ui/ProcessLauncher.h"
#include "ui/Translations.h"

namespace velmora {

// The game's official web site and a section of its Russian-language forum.
inline constexpr char kSiteAddress[] = "https://www.example.com/";
inline constexpr char kForumAddress[] = "https://forum.example.org/ru/";

// Credits, the logo and the two buttons that open the game's web pages in the browser.
class InfoPage : public Page {
  Q_OBJECT
 public:
  // Links open in the system's browser: on Windows through the shell's handler for web
  // addresses, elsewhere with the desktop's browser command, which the page starts and watches
  // without waiting for it. A link that cannot be opened is reported through `messages` with its
  // address: a browser that cannot be started at once, one that ends with an error soon after.
  explicit InfoPage(MessageBoxes& messages = DesktopMessages(), QWidget* parent = nullptr);
  // Place 70, "pgInfo", "Информация".
  static PageEntry Entry();
  // The browser command comes from `source` and is started by `launcher`; all stay owned by
  // the caller.
  InfoPage(const BrowserCommandSource& source, ProgramLauncher& launcher,
           MessageBoxes& messages = DesktopMessages(), QWidget* parent = nullptr);

  QLabel* sLabelFX1;
  QLabel* sLabelFX2;
  QLabel* sLabelFX3;
  QLabel* sLabelFX4;
  QLabel* sLabelFX5;
  QLabel* sLabelFX6;
  QLabel* sLabelFX7;
  QLabel* sLabelFX8;
  QLabel* sLabelFX9;
  QLabel* sLabelFX10;
  QLabel* sLabelFX11;
  QPushButton* btnSite;
  QPushButton* btnForum;
  QLabel* imgLogo;
  // The interface's language: Русский or English, switched at once and remembered.
  QLabel* labLanguage;
  QComboBox* cmbLanguage;

  void Retranslate() override;
  void RestoreSession(const SessionStore& store) override;
  void SaveSession(SessionStore& store) const override;
  // What the player picks in cmbLanguage.
  void ChooseLanguage(Language language);

  void OpenUrl(const std::string& address);
  void btnSiteClick();
  void btnForumClick();

 private:
  void CreateControls();
  void ReportNotOpened(const std::string& address);

  // Whether the browser could be started with the address; a later failure comes through the
  // Failure.
  std::function<bool(const std::string&, ProgramLauncher::Failure)> open_;
  MessageBoxes& messages_;
  std::optional<Language> chosen_;
};

}  // namespace velmora
