#pragma once

#include <QLabel>
#include <QListWidget>
#include <QMargins>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <optional>
#include <vector>

#include "draw/DrawList.h"
#include "equipment/ItemCompare.h"
#include "ui/PaintBox.h"

namespace velmora {

struct PictureLists;

// The height of the differences list: every line of `lines` rows of `rowHeight` within its
// `frame`, at least `least`, and no more than `room` allows (then it scrolls); `least` wins
// over a room smaller still.
int DiffListHeight(int lines, int rowHeight, int frame, int least, int room);

// The tool window "Сравнение предметов": the pinned item's card, the shown item's card and the
// differences between them. It shows what it is given and keeps no comparison of its own; it
// keeps what it shows, to say it again in another language.
class ItemCompareWidget : public QWidget {
  Q_OBJECT
 public:
  ItemCompareWidget(const PictureLists& pictures, QWidget* parent);

  QLabel* labPinned;
  QLabel* labShown;
  PaintBox* pbPinned;
  PaintBox* pbShown;
  QLabel* labDiff;
  QListWidget* listDiff;

  // Names the two items (their cards' titles), draws their laid-out cards and lists the
  // differences, the better ones green and the worse ones orange, each saying which it is.
  void ShowComparison(const QString& pinnedName, const QString& shownName, const DrawList& pinned,
                      const DrawList& shown, const std::vector<CardDifference>& differences);
  // Puts the window wholly on the screen that holds `mainWindow`, beside it where that screen has
  // room, never over `keepClear` (the upgrade controls, in screen coordinates) when the screen
  // has room elsewhere. The window stays on that screen as its list grows.
  void PlaceBeside(const QWidget* mainWindow, const QRect& keepClear);

 signals:
  // The user closed the window.
  void Closed();

 protected:
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  // Esc closes the window.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // What is shown, in words: the captions and the names, and the differences list.
  struct Shown {
    QString PinnedName;
    QString ShownName;
    std::vector<CardDifference> Differences;
  };
  // Every text of the window in the interface's language.
  void Retranslate();
  void ShowNames();
  // The line of a difference, saying whether it is better or worse.
  QString DifferenceText(const CardDifference& difference) const;
  void ListDifferences();
  void RelabelDifferences();
  void Paint(PaintBox* box, const DrawList& ops);
  // The list as tall as its lines where the screen has room; the window follows it.
  void FitList();
  // The free area of the screen that holds the main window, or of this window's own screen
  // before it is placed; empty without a screen.
  QRect HomeScreen() const;
  // The frame's margins around the window: its own once it has a frame, the main window's
  // until then.
  QMargins FrameMargins() const;
  // Moves the window so that its frame's top-left corner is at `at`.
  void MoveFrameTo(QPoint at);

  const PictureLists& pictures_;
  QPointer<const QWidget> mainWindow_;
  std::optional<Shown> shown_;
};

}  // namespace velmora
