#pragma once

#include <functional>
#include <string>

#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <string>

#include "info/BrowserCommand.h"
#include "ui/MessageBoxes.h"
#include "ui/Page.h"
#include "ui/ProcessLauncher.h"

namespace velmora {

// The game's official web site and a section of its Russian-language forum.
inline constexpr char kSiteAddress[] = "https://www.example.com/";
inline constexpr char kForumAddress[] = "https://forum.example.org/ru/";

// Credits, the logo and the two buttons that open the game's web pages in the browser.
class InfoPage : public Page {
  Q_OBJECT
 public:
  // Links open in the system's browser: on Windows through the shell's handler for web
  // addresses, elsewhere with the desktop's browser command. A link that cannot be opened is
  // reported through `messages` with its address.
  explicit InfoPage(MessageBoxes& messages = DesktopMessages(), QWidget* parent = nullptr);
  // Place 70, "pgInfo", "Информация".
  static PageEntry Entry();
  // The browser command comes from `source` and is started by `launcher`; all stay owned by
  // the caller.
  InfoPage(const BrowserCommandSource& source, ProgramLauncher& launcher = DetachedLauncher(),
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

  void OpenUrl(const std::string& address);
  void btnSiteClick();
  void btnForumClick();

 private:
  void CreateControls();

  // Whether the browser could be started with the address.
  std::function<bool(const std::string&)> open_;
  MessageBoxes& messages_;
};

}  // namespace velmora
