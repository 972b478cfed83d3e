#pragma once

#include <QColor>
#include <QLineEdit>
#include <QList>
#include <QString>

class QAbstractItemView;
class QCompleter;
class QKeyEvent;
class QShowEvent;
class QStandardItemModel;

namespace velmora {

// A page's search field, with a clear button from the field's first showing on. Ctrl+F anywhere
// on the page (the page or one of its children focused) moves the focus here; Esc clears the
// text. Results handed to it appear
// in a drop-down list under it, as a completer shows them: Down and Up move, Enter or a click
// chooses one, which reports the result's value; Esc clears the text and so closes the list.
class SearchField : public QLineEdit {
  Q_OBJECT
 public:
  struct Result {
    QString Text;
    int Value = 0;
    QColor Colour = {};  // the line's text colour; the list's own when invalid
  };

  SearchField(QWidget* page, const QString& accessibleName, const QString& placeholder,
              const QString& hint);

  // Shows the results in the drop-down list; none closes it.
  void ShowResults(const QList<Result>& results);
  // Puts other results in place of the shown ones, as when what judges them changed: an open
  // list stays open with them (none closes it), a closed one stays closed, and Up or Down opens
  // it with them.
  void ReplaceResults(const QList<Result>& results);
  // The drop-down list; null until results were first shown.
  QAbstractItemView* ResultList() const;

 signals:
  void resultChosen(int value);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void OpenList();
  // Makes the completer and its list the first time results come.
  void MakeList();
  void NameList();
  void FillList(const QList<Result>& results);

  QCompleter* completer_ = nullptr;
  QStandardItemModel* results_ = nullptr;
};

}  // namespace velmora
