/*
 * Implements the equipment page. Kind buttons fill an item tree; clicks on the tree, the upgrade
 * controls and the history, search or paste actions each go to the EquipmentView `view_`, which
 * returns a Change. ShowChange applies that Change in a fixed order: tree, craft list, selected
 * node, card or set overview, comparison window, control states, then the report of the viewed
 * item. Searching goes through `search_`, and its results are coloured by whether the current
 * character can wear each item. The page also copies and pastes item codes, pins an item for the
 * comparison window, hands the viewed item to the loadout, and saves and restores its session.
 */
#include "equipment/EquipmentPage.h"

#include <QClipboard>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScopedValueRollback>
#include <QShortcut>
#include <QSignalBlocker>
#include <optional>
#include <utility>

#include "equipment/CardContent.h"
#include "equipment/CompareColours.h"
#include "equipment/EquipmentSession.h"
#include "equipment/EquipmentTree.h"
#include "equipment/ItemCard.h"
#include "equipment/ItemCode.h"
#include "equipment/ItemCompare.h"
#include "equipment/UpgradeRules.h"
#include "equipment/Wearable.h"
#include "gamedb/GameDatabase.h"
#include "ui/Controls.h"
#include "ui/CutTextTips.h"
#include "ui/EquipmentArtwork.h"
#include "ui/PictureLists.h"
#include "ui/ProgramTitle.h"
#include "ui/Words.h"

namespace velmora {

namespace {

// Indexed by kind 1 to 9; the empty entry 0 lets the kind number index the array directly. The
// names become the kind buttons' hints.
const char* const kKindNames[] = {"",    "Great Sword", "Daikatana", "Blade",     "Katana",
                                  "Orb", "Crystal",     "Armorset",  "Battleset", "Martialset"};
// Indexed by core 1 to 4, with the same empty entry 0.
const char* const kCoreHints[] = {"", "Upgrade Core(Low)", "Upgrade Core(Medium)",
                                  "Upgrade Core(High)", "Upgrade Core(Highest)"};
// Indexed by extender 1 to 3.
const char* const kExtenderHints[] = {"", "Slot Extender(Low)", "Slot Extender(Medium)",
                                      "Slot Extender(High)"};

// One font serves both the card canvas and cardMetrics_, so layout measures text in the font it is
// painted with.
QFont CardFont() {
  QFont font("Arial");
  font.setPointSize(12);
  return font;
}

// A button showing only a picture: its hint is also what a screen reader says.
GlyphButton* PictureButton(QWidget* parent, const QString& name, QRect place, const QImage& glyph,
                           const QString& hint) {
  auto* button = new GlyphButton(parent);
  button->setObjectName(name);
  button->setGeometry(place);
  button->SetGlyph(glyph, hint);
  button->setToolTip(hint);
  return button;
}

QPushButton* CaptionButton(QWidget* parent, const QString& name, QRect place,
                           const QString& caption) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setGeometry(place);
  return button;
}

// Enter and Space on the tree act as a click, so the keyboard reaches every item.
class TreeKeys : public QObject {
 public:
  TreeKeys(QObject* parent, EquipmentPage* page) : QObject(parent), page_(page) {}
  // Every other event is passed on untouched by returning false.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Space) return false;
    // The node the keyboard is on, selected as a click selects it.
    if (QTreeWidgetItem* node = page_->tree->currentItem()) page_->tree->setCurrentItem(node);
    page_->treeClick();
    // Returning true consumes the key, so the tree's own handling of Enter and Space does not run
    // as well.
    return true;
  }

 private:
  EquipmentPage* page_;
};

// The item tree, which tells whether an expansion comes from the mouse: a click on a group's
// expand sign shows the set as a click on the group does, while the keyboard and code only
// select the group.
class ItemTree : public QTreeWidget {
 public:
  using QTreeWidget::QTreeWidget;
  // True only while one of the mouse handlers below runs, so an itemExpanded signal emitted from
  // inside them sees it set.
  bool MouseActing() const { return mouseActing_; }

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    // The rollback restores the earlier value when the handler returns, so the flag drops back to
    // false afterwards.
    const QScopedValueRollback acting(mouseActing_, true);
    QTreeWidget::mousePressEvent(event);
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    const QScopedValueRollback acting(mouseActing_, true);
    QTreeWidget::mouseReleaseEvent(event);
  }
  void mouseDoubleClickEvent(QMouseEvent* event) override {
    const QScopedValueRollback acting(mouseActing_, true);
    QTreeWidget::mouseDoubleClickEvent(event);
  }

 private:
  bool mouseActing_ = false;
};

// The keys that press "В комплект" while the page is shown.
QKeySequence ToLoadoutKeys() { return QKeySequence(Qt::CTRL | Qt::Key_K); }

QString HtmlColour(Colour colour) { return QColor(colour.R, colour.G, colour.B).name(); }

// The text is escaped, so it shows literally inside a rich-text tip.
QString Coloured(const QString& text, Colour colour) {
  return QStringLiteral("<span style=\"color:%1\">%2</span>")
      .arg(HtmlColour(colour), text.toHtmlEscaped());
}

// A label of one line that cuts a text too long for it with "…", in whatever font it is given;
// a text set as usual shows as it is.
class ElidedLabel : public QLabel {
 public:
  using QLabel::QLabel;
  void SetElidedText(const QString& text) {
    whole_ = text;
    // Recording the current text as shown_ lets Elide's check pass on this first call.
    shown_ = this->text();
    Elide();
  }
  // This hides QLabel::setText rather than overriding it, so only calls made through an
  // ElidedLabel pointer clear whole_ and stop the cutting.
  void setText(const QString& text) {
    whole_.clear();
    QLabel::setText(text);
  }

 protected:
  void changeEvent(QEvent* event) override {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) Elide();
  }
  void resizeEvent(QResizeEvent* event) override {
    QLabel::resizeEvent(event);
    Elide();
  }

 private:
  // Called whenever the text, the font or the size changes.
  void Elide() {
    // A text set through QLabel itself is no longer the one to cut.
    if (whole_.isEmpty() || text() != shown_) {
      whole_.clear();
      return;
    }
    // The cut uses the width of the contents rectangle, so the label's margins are left free.
    shown_ = QFontMetrics(font()).elidedText(whole_, Qt::ElideRight, contentsRect().width());
    QLabel::setText(shown_);
  }
  QString whole_;
  QString shown_;  // what the label shows of whole_
};

}  // namespace

// The page's entry: a number, its object name, its title marked for translation, and a factory
// that builds the page from a page context.
PageEntry EquipmentPage::Entry() {
  return {20, "pgEquipment", QT_TRANSLATE_NOOP("Pages", "Экипировка"),
          [](const PageContext& context) {
            return new EquipmentPage(context.Db, context.CurrentCharacter, context.Pictures,
                                     context.Messages);
          }};
}

EquipmentPage::EquipmentPage(const GameDatabase& db, CurrentCharacter currentCharacter,
                             const PictureLists& pictures, MessageBoxes& messages,
                             SaveFileChooser& files, QWidget* parent)
    : Page(parent),
      db_(db),
      currentCharacter_(std::move(currentCharacter)),
      pictures_(pictures),
      messages_(messages),
      cardMetrics_(CardFont()),
      view_(db),
      search_(db) {
  // Every control must exist before the tab order, the control states and the texts are set, so
  // the creation steps come first.
  CreateControls();
  CreateUpgradeControls();
  CreateForceControls();
  CreateShareControls();
  CreateLoadoutControls();
  CreateTabOrder();
  ShowControls();
  Retranslate();
  // The title callback runs when the menu asks for it, so it names whatever item and upgrade are
  // viewed at that moment.
  new PictureMenu(
      pbE,
      [this] {
        // The card's own title, upgrade included ("Mithril Orb +3").
        const auto card = CardContent(db_, view_.ViewedItem(), view_.Upgrade());
        return card ? QString::fromStdString(card->Name) : QString();
      },
      messages_, files);
}

void EquipmentPage::CreateControls() {
  // The buttons stand 65 pixels apart and are 62 wide; kind 9, for example, sits at x = 4 + 8 * 65
  // = 524.
  for (int kind = 1; kind <= 9; ++kind) {
    const QString name = QString::fromLatin1(kKindNames[kind]);
    GlyphButton* button =
        PictureButton(this, QStringLiteral("btnTyp%1").arg(kind),
                      QRect(4 + (kind - 1) * 65, 4, 62, 42), KindGlyph(kind), name);
    // All kinds start grayed. ShowControls ungrays only the tree's kind.
    button->SetGrayed(true);
    connect(button, &QPushButton::clicked, this, [this, kind] { FillTree(kind); });
    TypButtons[kind] = button;
  }

  auto* itemTree = new ItemTree(this);
  tree = Place(itemTree, "tree", QRect(4, 52, 186, 503));
  new CutTextTips(tree);
  tree->setHeaderHidden(true);
  tree->setColumnCount(1);
  tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // The filter is a child of the tree, so it is destroyed along with the tree.
  tree->installEventFilter(new TreeKeys(tree, this));
  connect(tree, &QTreeWidget::itemClicked, this, [this] { treeClick(); });
  // Opening a group selects it; only the mouse's click on its expand sign shows the set, so
  // opening it with the keyboard keeps the card shown.
  connect(tree, &QTreeWidget::itemExpanded, this, [this, itemTree](QTreeWidgetItem* item) {
    // Selecting the expanded group makes treeClick read that group rather than the node that was
    // current before.
    tree->setCurrentItem(item);
    if (itemTree->MouseActing()) treeClick();
  });

  pbE = new PaintBox(this, QSize(kCardWidth, kCardHeight), QString());
  pbE->setObjectName("pbE");
  pbE->move(597, 4);
  pbE->canvasFont = CardFont();
  pbE->fontColour = Qt::white;
  pbE->penColour = Qt::white;
  pbE->brushColour = Qt::black;
  pbE->Clear();

  frHist = Place(new QGroupBox(this), "frHist", QRect(597, 412, 400, 58));
  btnHprev =
      PictureButton(frHist, "btnHprev", QRect(8, 20, 30, 28), HistoryArrow(false), QString());
  btnHnext =
      PictureButton(frHist, "btnHnext", QRect(362, 20, 30, 28), HistoryArrow(true), QString());
  progHist = Place(new QProgressBar(frHist), "progHist", QRect(46, 26, 308, 16));
  progHist->setTextVisible(false);
  // The bar runs from 0 to the history's capacity. ShowControls sets its value from the history's
  // Progress.
  progHist->setRange(0, ViewHistory::kCapacity);
  connect(btnHprev, &QPushButton::clicked, this, &EquipmentPage::btnHprevClick);
  connect(btnHnext, &QPushButton::clicked, this, &EquipmentPage::btnHnextClick);
  // Alt+Left and Alt+Right press the history buttons while the page is shown, wherever the
  // focus is on it; a disabled button ignores them.
  for (auto [button, key] :
       {std::pair{btnHprev, Qt::Key_Left}, std::pair{btnHnext, Qt::Key_Right}}) {
    auto* shortcut = new QShortcut(QKeySequence(Qt::ALT | key), this);
    shortcut->setContext(Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, button, &QAbstractButton::click);
  }

  btnCompare = CaptionButton(this, "btnCompare", QRect(597, 506, 100, 24), QString());
  // ShowControls keeps the check state equal to whether a comparison exists, so unpinning from
  // anywhere unchecks the button.
  btnCompare->setCheckable(true);
  connect(btnCompare, &QPushButton::clicked, this, &EquipmentPage::btnCompareClick);

  edSearch = Place(new SearchField(this, QString(), QString(), QString()), "edSearch",
                   QRect(597, 478, 280, 22));
  connect(edSearch, &QLineEdit::textChanged, this, &EquipmentPage::edSearchChange);
  chkWearable = Place(new QCheckBox(this), "chkWearable", QRect(883, 478, 114, 22));
  connect(chkWearable, &QCheckBox::toggled, this, &EquipmentPage::chkWearableClick);
  // The chosen result carries its equipment row as an int, narrowed here to the 16-bit row number.
  connect(edSearch, &SearchField::resultChosen, this,
          [this](int item) { ShowFoundItem(static_cast<std::uint16_t>(item)); });
}

void EquipmentPage::CreateUpgradeControls() {
  frCore = Place(new QGroupBox(this), "frCore", QRect(196, 50, 394, 106));
  // Core buttons stand 44 pixels apart after the +0 button. The extender row below reuses the
  // first three columns, and the slot-count buttons 0 to 2 follow at x = 200, 242 and 284.
  btnCore0 = CaptionButton(frCore, "btnCore0", QRect(8, 20, 40, 36), QStringLiteral("+0"));
  connect(btnCore0, &QPushButton::clicked, this, [this] { btnCoreClick(0); });
  for (int core = 1; core <= 4; ++core) {
    CoreButtons[core] = PictureButton(frCore, QStringLiteral("btnCore%1").arg(core),
                                      QRect(52 + (core - 1) * 44, 20, 40, 36), CoreGlyph(core),
                                      QString::fromLatin1(kCoreHints[core]));
    connect(CoreButtons[core], &QPushButton::clicked, this, [this, core] { btnCoreClick(core); });
  }
  for (int extender = 1; extender <= 3; ++extender) {
    SlotExtButtons[extender] =
        PictureButton(frCore, QStringLiteral("btnSlotExt%1").arg(extender),
                      QRect(52 + (extender - 1) * 44, 62, 40, 36), SlotExtenderGlyph(extender),
                      QString::fromLatin1(kExtenderHints[extender]));
    connect(SlotExtButtons[extender], &QPushButton::clicked, this,
            [this, extender] { btnSlotExtClick(extender); });
  }
  for (int count = 0; count <= 2; ++count) {
    SlotButtons[count] = CaptionButton(frCore, QStringLiteral("btnSlot%1").arg(count),
                                       QRect(200 + count * 42, 62, 38, 36), QString::number(count));
    connect(SlotButtons[count], &QPushButton::clicked, this,
            [this, count] { btnSlotClick(count); });
  }

  frCraft = Place(new QGroupBox(this), "frCraft", QRect(196, 160, 394, 80));
  cmbCraft = Place(new QComboBox(frCraft), "cmbCraft", QRect(8, 20, 180, 22));
  // The craft choice goes straight to the view without a ShowChange. FillCraftCombo blocks this
  // signal while it refills the list.
  connect(cmbCraft, &QComboBox::currentIndexChanged, this,
          [this](int index) { view_.SelectCraft(index); });
  edCraft = Place(new QLineEdit(frCraft), "edCraft", QRect(194, 20, 192, 22));
  edCraft->setReadOnly(true);
  for (int level = 1; level <= 4; ++level) {
    // Craft buttons 1 to 4 are captioned with level - 1, so button 1 reads "+0" and button 4 reads
    // "+3".
    CraftButtons[level] = CaptionButton(frCraft, QStringLiteral("btnCraft%1").arg(level),
                                        QRect(8 + (level - 1) * 52, 48, 48, 24),
                                        QStringLiteral("+%1").arg(level - 1));
    connect(CraftButtons[level], &QPushButton::clicked, this,
            [this, level] { btnCraftClick(level); });
  }
  // The fifth craft button removes the craft bonus through btnCraft5Click; Retranslate gives it
  // its caption.
  CraftButtons[5] = CaptionButton(frCraft, "btnCraft5", QRect(216, 48, 90, 24), QString());
  connect(CraftButtons[5], &QPushButton::clicked, this, &EquipmentPage::btnCraft5Click);
}

void EquipmentPage::CreateForceControls() {
  frForce = Place(new QGroupBox(QStringLiteral("Force Upgrade"), this), "frForce",
                  QRect(196, 244, 394, 311));
  for (int k = 1; k <= kForceButtonCount; ++k) {
    // Four rows of seven; the second row leaves its fourth place empty.
    int place = k - 1;
    // From button 11 on, every place shifts by one. Button 11 therefore takes place 11 (row 1,
    // column 4) at x = 8 + 4 * 42 = 176, y = 62, and place 10 stays empty.
    if (k >= 11) ++place;
    auto* button = new GlyphButton(frForce);
    button->setObjectName(QStringLiteral("btnFU%1").arg(k));
    button->setGeometry(8 + (place % 7) * 42, 20 + (place / 7) * 42, 40, 40);
    connect(button, &QPushButton::clicked, this, [this, k] { btnFUClick(k); });
    FUButtons[k] = button;
  }
  labCat = Place(new QLabel(frForce), "labCat", QRect(8, 192, 200, 16));
  listCat = Place(new QListWidget(frForce), "listCat", QRect(8, 210, 378, 93));
  labCat->setBuddy(listCat);
}

void EquipmentPage::CreateShareControls() {
  btnCopyCode = CaptionButton(this, "btnCopyCode", QRect(703, 506, 144, 24), QString());
  btnPasteCode = CaptionButton(this, "btnPasteCode", QRect(853, 506, 144, 24), QString());
  connect(btnCopyCode, &QPushButton::clicked, this, &EquipmentPage::btnCopyCodeClick);
  connect(btnPasteCode, &QPushButton::clicked, this, &EquipmentPage::btnPasteCodeClick);
  // The card takes the focus, so that Ctrl+C reaches it.
  pbE->setFocusPolicy(Qt::StrongFocus);
  // A widget shortcut fires only while the card has the focus, which is why the card is given
  // strong focus just above.
  auto* copyCard = new QShortcut(QKeySequence::Copy, pbE, this, &EquipmentPage::CopyCard);
  copyCard->setContext(Qt::WidgetShortcut);
  // Anywhere on the page but in a text field, which keeps Ctrl+V for its own text.
  auto* paste = new QShortcut(QKeySequence::Paste, this, this, &EquipmentPage::btnPasteCodeClick);
  paste->setContext(Qt::WidgetWithChildrenShortcut);
}

void EquipmentPage::CreateLoadoutControls() {
  // Under the code buttons, its foot level with the tree's and the Force Upgrade group's.
  btnToLoadout = CaptionButton(this, "btnToLoadout", QRect(597, 533, 144, 22), QString());
  connect(btnToLoadout, &QPushButton::clicked, this, &EquipmentPage::btnToLoadoutClick);
  // The shortcut clicks the button, so it does nothing while the button is disabled.
  auto* shortcut = new QShortcut(ToLoadoutKeys(), this, btnToLoadout, &QAbstractButton::click);
  shortcut->setContext(Qt::WidgetWithChildrenShortcut);
  labLoadout = Place(new ElidedLabel(this), "labLoadout", QRect(747, 533, 250, 22));
  // Plain text format makes notes and swap lines show literally, even when they contain markup
  // characters.
  labLoadout->setTextFormat(Qt::PlainText);
}

// Sets every text a user sees or a screen reader reads. It runs from the constructor once all
// controls exist.
void EquipmentPage::Retranslate() {
  tree->setAccessibleName(tr("Дерево предметов"));
  pbE->setAccessibleName(tr("Карточка предмета"));
  frHist->setTitle(tr("История"));
  const auto historyButton = [](GlyphButton* button, const QString& name, Qt::Key key) {
    button->setAccessibleName(name);
    // The tip adds the shortcut in the platform's own notation, as in "name (Alt+Left)".
    button->setToolTip(QStringLiteral("%1 (%2)").arg(
        name, QKeySequence(Qt::ALT | key).toString(QKeySequence::NativeText)));
  };
  historyButton(btnHprev, tr("Назад"), Qt::Key_Left);
  historyButton(btnHnext, tr("Вперёд"), Qt::Key_Right);
  progHist->setAccessibleName(tr("Записей в истории"));

  btnCompare->setText(tr("Сравнить"));
  // Accessible names copy the captions after the captions are set, so both carry the same
  // translation.
  btnCompare->setAccessibleName(btnCompare->text());
  btnCompare->setToolTip(
      tr("Закрепить предмет на карточке вместе с заточкой и сравнивать с ним каждый "
         "следующий предмет в окне «Сравнение предметов». Повторное нажатие "
         "открепляет предмет."));
  edSearch->setAccessibleName(tr("Поиск предметов"));
  edSearch->setPlaceholderText(tr("Найти предмет (Ctrl+F)"));
  edSearch->setToolTip(
      tr("Поиск предметов всех видов по части названия. Ctrl+F — к полю поиска, Esc — очистить."));
  chkWearable->setText(tr("Надену сейчас"));
  chkWearable->setAccessibleName(chkWearable->text());
  chkWearable->setToolTip(
      tr("Искать только предметы, которые текущий персонаж может надеть сейчас: "
         "подходят его класс, уровень и STR/INT/DEX"));

  frCore->setTitle(tr("Заточка"));
  frCraft->setTitle(tr("Бонус крафта"));
  cmbCraft->setAccessibleName(tr("Бонус крафта"));
  edCraft->setAccessibleName(tr("Поле бонуса крафта"));
  CraftButtons[5]->setText(tr("Удалить"));
  labCat->setText(tr("Катализатор:"));
  listCat->setAccessibleName(tr("Катализаторы"));

  btnCopyCode->setText(tr("Копировать код"));
  btnPasteCode->setText(tr("Вставить код"));
  btnCopyCode->setAccessibleName(btnCopyCode->text());
  btnPasteCode->setAccessibleName(btnPasteCode->text());
  btnCopyCode->setToolTip(
      tr("Копировать код предмета с заточкой; Ctrl+C на карточке копирует и её текст"));
  btnPasteCode->setToolTip(tr("Показать предмет из кода в буфере обмена (Ctrl+V)"));

  btnToLoadout->setText(tr("В комплект"));
  btnToLoadout->setAccessibleName(btnToLoadout->text());
  // The hint is kept in loadoutHint_, because ShowLoadoutLine later builds the button's tip from
  // it together with the swap lines.
  loadoutHint_ = tr("Положить предмет с заточкой в комплект на странице «Комплект», вместо "
                    "того, что там было на этом месте (%1)")
                     .arg(ToLoadoutKeys().toString(QKeySequence::NativeText));
  labLoadout->setAccessibleName(tr("Комплект"));
  // The loadout line is shown again so its tips pick up the new hint.
  ShowLoadoutLine();

  // What the view renders in words: the tips of the tree's items and the search's results.
  if (!view_.Tree().empty()) ShowItemTips();
  if (!search_.Text().empty()) edSearch->ReplaceResults(SearchResults());
}

void EquipmentPage::btnToLoadoutClick() {
  if (!view_.HasItem(view_.ViewedItem())) return;
  // Clearing the swap lines before emitting makes the label fall back to the note until new swap
  // lines arrive.
  swapNeeds_.clear();
  swapTotals_.clear();
  ShowLoadoutLine();
  // Nothing is emitted when the view has no item.
  emit PutIntoLoadout(SharedItem{view_.ViewedItem(), view_.Upgrade()});
}

void EquipmentPage::ShowLoadoutNote(const QString& text) {
  loadoutNote_ = text;
  ShowLoadoutLine();
}

void EquipmentPage::ShowSwapLine(const QString& needs, const QList<QPair<bool, QString>>& totals) {
  swapNeeds_ = needs;
  // Totals are dropped when there are no needs, since ShowLoadoutLine shows totals only together
  // with needs.
  swapTotals_ = needs.isEmpty() ? QList<QPair<bool, QString>>() : totals;
  ShowLoadoutLine();
}

// Has two modes. With no swap needs, the label shows the note and the button keeps its plain hint.
// With needs, the label cuts the needs to its width, and both tips show the needs followed by each
// total in the better or worse colour.
void EquipmentPage::ShowLoadoutLine() {
  // labLoadout was created as an ElidedLabel in CreateLoadoutControls, so the cast matches its
  // type.
  auto* label = static_cast<ElidedLabel*>(labLoadout);
  if (swapNeeds_.isEmpty()) {
    // setText on the ElidedLabel clears its whole text, so the note is shown without being cut.
    label->setText(loadoutNote_);
    label->setToolTip(loadoutNote_);
    // Screen readers read the tip, which is the note.
    label->setAccessibleDescription(QString());
    btnToLoadout->setToolTip(loadoutHint_);
    btnToLoadout->setAccessibleDescription(QString());
    return;
  }
  label->SetElidedText(swapNeeds_);
  // The needs are escaped and joined to coloured totals with line breaks, since the tips are rich
  // text.
  QString lines = swapNeeds_.toHtmlEscaped();
  QStringList better, worse;
  for (const auto& [isBetter, text] : swapTotals_) {
    lines +=
        QStringLiteral("<br>") + Coloured(text, isBetter ? kBetterLineColour : kWorseLineColour);
    (isBetter ? better : worse) << text;
  }
  // A plain-words form for screen readers: the needs, then the better totals and then the worse
  // ones, each group joined by commas.
  QString words = swapNeeds_;
  if (!better.isEmpty()) words = tr("%1; лучше: %2").arg(words, better.join(QStringLiteral(", ")));
  if (!worse.isEmpty()) words = tr("%1; хуже: %2").arg(words, worse.join(QStringLiteral(", ")));
  label->setToolTip(QStringLiteral("<qt>") + lines + QStringLiteral("</qt>"));
  label->setAccessibleDescription(words);
  // The button's tip puts the hint first, then a blank line, then the same coloured lines as the
  // label's tip.
  btnToLoadout->setToolTip(QStringLiteral("<qt>") + loadoutHint_.toHtmlEscaped() +
                           QStringLiteral("<br><br>") + lines + QStringLiteral("</qt>"));
  btnToLoadout->setAccessibleDescription(words);
}

void EquipmentPage::CreateTabOrder() {
  // Reading order: the kinds, the tree, the upgrade groups top down, then the card's column.
  QList<QWidget*> order;
  for (int kind = 1; kind <= 9; ++kind) order << TypButtons[kind];
  order << tree << btnCore0;
  for (int core = 1; core <= 4; ++core) order << CoreButtons[core];
  for (int extender = 1; extender <= 3; ++extender) order << SlotExtButtons[extender];
  for (QPushButton* button : SlotButtons) order << button;
  order << cmbCraft << edCraft;
  for (int level = 1; level <= 5; ++level) order << CraftButtons[level];
  for (int k = 1; k <= kForceButtonCount; ++k) order << FUButtons[k];
  order << listCat << pbE << btnHprev << btnHnext << edSearch << chkWearable << btnCompare
        << btnCopyCode << btnPasteCode << btnToLoadout;
  SetTabOrder(this, order);
}

// Gives each force button its hint and its picture. A button without a hint uses its object name
// as the glyph's text. The control states are then refreshed.
void EquipmentPage::PrepareForceButtons() {
  for (int k = 1; k <= kForceButtonCount; ++k) {
    GlyphButton* button = FUButtons[k];
    const QString hint = QString::fromStdString(ForceButtonHint(db_, k));
    button->setToolTip(hint);
    button->SetGlyph(pictures_.imgForce.Picture(k), hint.isEmpty() ? button->objectName() : hint);
  }
  ShowControls();
}

// Reads every enabled, checked and grayed state from view_. ShowChange calls this after each
// change.
void EquipmentPage::ShowControls() {
  // With tree kind 0, every kind button stays grayed.
  for (int n = 1; n <= 9; ++n) TypButtons[n]->SetGrayed(n != view_.TreeKind());
  btnCore0->setEnabled(view_.CoreEnabled(0));
  for (int core = 1; core <= 4; ++core) CoreButtons[core]->setEnabled(view_.CoreEnabled(core));
  for (int extender = 1; extender <= 3; ++extender)
    SlotExtButtons[extender]->setEnabled(view_.ExtenderEnabled(extender));
  for (QPushButton* button : SlotButtons) button->setEnabled(view_.UpgradesEnabled());
  for (int level = 1; level <= 4; ++level) CraftButtons[level]->setEnabled(view_.CraftEnabled());
  CraftButtons[5]->setEnabled(view_.UpgradesEnabled());
  for (int b = 1; b <= kForceButtonCount; ++b)
    FUButtons[b]->setEnabled(view_.ForceButtonEnabled(b));
  btnCompare->setEnabled(view_.PinEnabled());
  btnCompare->setChecked(view_.Compare().has_value());
  btnHprev->setEnabled(view_.History().CanGoBack());
  btnHnext->setEnabled(view_.History().CanGoForward());
  progHist->setValue(view_.History().Progress());
  btnCopyCode->setEnabled(view_.HasItem(view_.ViewedItem()));
  btnToLoadout->setEnabled(view_.HasItem(view_.ViewedItem()));
}

// The painter is closed at the end of the block, before the box is told to repaint.
void EquipmentPage::Paint(const DrawList& ops) {
  {
    QPainter painter(&pbE->Canvas());
    painter.setFont(pbE->canvasFont);
    PaintDrawList(painter, ops, pictures_);
  }
  pbE->update();
}

// With no item the card is cleared. Otherwise the card is laid out for the current character,
// painted, and its catalysts refill the list.
void EquipmentPage::DrawItemCard(std::uint16_t item) {
  if (!view_.HasItem(item)) {
    pbE->Clear();
    return;
  }
  const ItemCard card = LayoutItemCard(db_, pictures_.ImageIndex.Equipment, item, view_.Upgrade(),
                                       currentCharacter_(), cardMetrics_);
  Paint(card.Ops);
  listCat->clear();
  for (const std::string& name : card.Catalysts) listCat->addItem(QString::fromStdString(name));
}

void EquipmentPage::ShowChange(const EquipmentView::Change& change) {
  // An empty change leaves the page as it is.
  if (!change) return;
  // The tree is rebuilt before the viewed node is selected, and selection comes before scrolling,
  // because scrolling reads the current item.
  if (change.Tree) ShowTree();
  if (change.Crafts) FillCraftCombo();
  if (change.SelectNode) HighlightViewedNode();
  QTreeWidgetItem* shownNode = change.ScrollToNode ? tree->currentItem() : nullptr;
  if (shownNode) tree->scrollToItem(shownNode);
  // The set overview and the item card exclude each other. The overview is drawn from the tree
  // node that the change names.
  if (change.Overview) {
    Paint(LayoutSetOverview(db_, pictures_.ImageIndex.Equipment, view_.CurrentKind(),
                            view_.Tree()[*change.Overview].Text, cardMetrics_));
    // No item is viewed: nothing of the last one is offered.
    listCat->clear();
  } else if (change.Card) {
    DrawItemCard(view_.ViewedItem());
  }
  // The comparison comes after the card, and the control states and the report come last, so they
  // see the finished state.
  if (change.CompareWindow) ShowComparison();
  ShowControls();
  ReportViewedItem();
}

// Emits only when the item or its upgrade differs from the last report. With no item, an empty
// SharedItem is reported.
void EquipmentPage::ReportViewedItem() {
  const SharedItem shown = view_.HasItem(view_.ViewedItem())
                               ? SharedItem{view_.ViewedItem(), view_.Upgrade()}
                               : SharedItem{};
  if (shown == reportedItem_) return;
  reportedItem_ = shown;
  emit ViewedItemChanged(shown);
}

void EquipmentPage::FillTree(int kind) { ShowChange(view_.ChooseKind(kind)); }

// Builds a two-level tree: top nodes and their children, in the view's order.
void EquipmentPage::ShowTree() {
  tree->clear();
  for (const TreeNode& node : view_.Tree()) {
    auto* top = new QTreeWidgetItem(tree, {QString::fromStdString(node.Text)});
    for (const TreeItem& child : node.Children)
      new QTreeWidgetItem(top, {QString::fromStdString(child.Text)});
  }
  ShowItemTips();
}

// Walks the view's nodes and the tree widget's items in parallel by index. Missing widget items
// and rows of 0 get no tip. Each tip shows the name and, in the wear colour, whether the current
// character can wear the item; the accessible description carries the same words in plain text.
void EquipmentPage::ShowItemTips() {
  const CharacterType& current = currentCharacter_();
  const Phrase className = WearerClassName(db_, current);
  const auto tip = [&](QTreeWidgetItem* node, std::uint16_t row) {
    if (!node || row == 0) return;
    const Wearability wear = WhoCanWear(db_, row, current);
    const QString name = QString::fromStdString(db_.Equipment[row].Name);
    const QString words = Said(WearText(wear, className));
    node->setToolTip(0, QStringLiteral("<qt>") + name.toHtmlEscaped() + QStringLiteral("<br>") +
                            Coloured(words, WearColour(wear)) + QStringLiteral("</qt>"));
    node->setData(0, Qt::AccessibleDescriptionRole, name + QStringLiteral(" — ") + words);
  };
  const std::vector<TreeNode>& nodes = view_.Tree();
  for (int top = 0; top < static_cast<int>(nodes.size()); ++top) {
    QTreeWidgetItem* topNode = tree->topLevelItem(top);
    tip(topNode, nodes[top].Row);
    for (int child = 0; child < static_cast<int>(nodes[top].Children.size()); ++child)
      tip(topNode ? topNode->child(child) : nullptr, nodes[top].Children[child].Row);
  }
}

void EquipmentPage::FillCraftCombo() {
  // The view already holds the selection; filling the combo must not change it.
  const QSignalBlocker blocker(cmbCraft);
  cmbCraft->clear();
  for (const std::string& name : view_.CraftList()) cmbCraft->addItem(QString::fromStdString(name));
  // The combo's index is set from the view, so the combo matches the view's selection.
  cmbCraft->setCurrentIndex(view_.CraftSelected());
}

void EquipmentPage::treeClick() {
  QTreeWidgetItem* node = tree->currentItem();
  if (!node) return;
  QTreeWidgetItem* parent = node->parent();
  // A top node is reported as its own index with child -1; a child is reported as its parent's
  // index and its own position.
  const int top = tree->indexOfTopLevelItem(parent ? parent : node);
  const int child = parent ? parent->indexOfChild(node) : -1;
  ShowChange(view_.TreeClick(top, child));
}

QList<SearchField::Result> EquipmentPage::SearchResults() const {
  QList<SearchField::Result> results;
  for (const EquipmentResult& found : search_.Results(currentCharacter_())) {
    const Colour colour = WearColour(found.Wear);
    // Each result carries its text, its equipment row and the colour of its wearability for the
    // current character.
    results.push_back({Said(found.Line), found.Hit.Row, QColor(colour.R, colour.G, colour.B)});
  }
  return results;
}

void EquipmentPage::edSearchChange(const QString& text) {
  search_.SetText(text.toStdString());
  edSearch->ShowResults(SearchResults());
}

void EquipmentPage::chkWearableClick(bool on) {
  // Nothing is searched again when the filter already has this value.
  if (on == search_.WearableOnly()) return;
  search_.SetWearableOnly(on);
  edSearch->ReplaceResults(SearchResults());
}

void EquipmentPage::ShowFoundItem(std::uint16_t item) { ShowChange(view_.ShowFoundItem(item)); }

// The card, the tips and the search colours all depend on the character, so all three are
// refreshed.
void EquipmentPage::CurrentCharacterChanged() {
  ShowChange(view_.CharacterChanged());
  ShowItemTips();
  edSearch->ReplaceResults(SearchResults());
}

void EquipmentPage::HighlightViewedNode() {
  // Showing the node may open its group; that opening is the page's, not the user's.
  const QSignalBlocker blocker(tree);
  const std::optional<EquipmentView::NodePlace> place = view_.ViewedNode();
  QTreeWidgetItem* top = place ? tree->topLevelItem(place->Top) : nullptr;
  // A Child below 0 stands for the group itself.
  QTreeWidgetItem* node = top && place->Child >= 0 ? top->child(place->Child) : top;
  if (!node) {
    tree->setCurrentItem(nullptr);
    tree->clearSelection();
    return;
  }
  // The parent group is opened so that the child is visible.
  if (node != top) top->setExpanded(true);
  tree->setCurrentItem(node);
}

// Each of these handlers hands the action to the view and applies the change it returns.
void EquipmentPage::btnHprevClick() { ShowChange(view_.Back()); }

void EquipmentPage::btnHnextClick() { ShowChange(view_.Forward()); }

void EquipmentPage::btnCoreClick(int core) { ShowChange(view_.CoreClick(core)); }

void EquipmentPage::btnSlotClick(int count) { ShowChange(view_.SlotClick(count)); }

void EquipmentPage::btnSlotExtClick(int extender) { ShowChange(view_.SlotExtClick(extender)); }

void EquipmentPage::btnCraftClick(int craftLevel) { ShowChange(view_.CraftClick(craftLevel)); }

void EquipmentPage::btnCraft5Click() { ShowChange(view_.RemoveCraftClick()); }

void EquipmentPage::btnFUClick(int button) { ShowChange(view_.ForceButtonClick(button)); }

void EquipmentPage::btnCompareClick() { ShowChange(view_.TogglePin()); }

void EquipmentPage::frmCompareClose() { ShowChange(view_.Unpin()); }

// With nothing pinned, the window is hidden. Otherwise the window is created once and its closing
// unpins the item. Both cards are laid out, titled with their upgraded names and compared. The
// window is placed only when it is not already visible, so a window the user moved stays where it
// is.
void EquipmentPage::ShowComparison() {
  if (!view_.Compare()) {
    if (frmCompare) frmCompare->hide();
    return;
  }
  if (!frmCompare) {
    frmCompare = new ItemCompareWidget(pictures_, this);
    connect(frmCompare, &ItemCompareWidget::Closed, this, &EquipmentPage::frmCompareClose);
  }
  const EquipmentView::Comparison& compare = *view_.Compare();
  const CharacterType& current = currentCharacter_();
  const ImageIndexes<std::uint8_t>& imageIndex = pictures_.ImageIndex.Equipment;
  const ItemCard pinned = LayoutItemCard(db_, imageIndex, compare.Pinned.Item, compare.Pinned.State,
                                         current, cardMetrics_);
  const ItemCard shown = LayoutItemCard(db_, imageIndex, compare.Shown.Item, compare.Shown.State,
                                        current, cardMetrics_);
  const auto title = [this](const CardItem& item) {
    const auto card = CardContent(db_, item.Item, item.State);
    return card ? QString::fromStdString(card->Name) : QString();
  };
  frmCompare->ShowComparison(title(compare.Pinned), title(compare.Shown), pinned.Ops, shown.Ops,
                             CompareCards(db_, compare.Pinned, compare.Shown, current));
  if (frmCompare->isVisible()) return;
  frmCompare->PlaceBeside(window(), UpgradeControlsOnScreen());
  frmCompare->show();
}

// Returns the screen rectangle that joins all the upgrade controls. ShowComparison passes it to
// PlaceBeside so the window tries to leave those controls uncovered.
QRect EquipmentPage::UpgradeControlsOnScreen() const {
  // The buttons the player keeps pressing while comparing, and the craft list beside them.
  QList<const QWidget*> controls = {btnCore0, cmbCraft};
  for (int core = 1; core <= 4; ++core) controls << CoreButtons[core];
  for (int extender = 1; extender <= 3; ++extender) controls << SlotExtButtons[extender];
  for (const QPushButton* button : SlotButtons) controls << button;
  for (int level = 1; level <= 5; ++level) controls << CraftButtons[level];
  for (int k = 1; k <= kForceButtonCount; ++k) controls << FUButtons[k];
  QRect area;
  for (const QWidget* control : controls)
    area |= QRect(control->mapToGlobal(QPoint(0, 0)), control->size());
  return area;
}

void EquipmentPage::keyPressEvent(QKeyEvent* event) {
  // Esc reaches the page when the control that has the focus has no use for it (the search
  // field keeps it while it holds text): it closes the comparison window, as Esc in it does.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && frmCompare &&
      frmCompare->isVisible()) {
    frmCompare->close();
    event->accept();
    return;
  }
  // Any other key goes to the base page.
  Page::keyPressEvent(event);
}

void EquipmentPage::btnCopyCodeClick() {
  if (!view_.HasItem(view_.ViewedItem())) return;
  QGuiApplication::clipboard()->setText(
      QString::fromStdString(ItemCode({view_.ViewedItem(), view_.Upgrade()})));
  ShowDoneNote(btnCopyCode, tr("Код предмета скопирован в буфер обмена"));
}

void EquipmentPage::CopyCard() {
  if (!view_.HasItem(view_.ViewedItem())) return;
  // The clipboard text starts with the item code, followed by one line per line of card text.
  std::string text = ItemCode({view_.ViewedItem(), view_.Upgrade()});
  const ItemCard card = LayoutItemCard(db_, pictures_.ImageIndex.Equipment, view_.ViewedItem(),
                                       view_.Upgrade(), currentCharacter_(), cardMetrics_);
  for (const std::string& line : CardTextLines(card.Ops)) text.append("\n").append(line);
  QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

void EquipmentPage::btnPasteCodeClick() {
  const auto shared = ReadItemCode(QGuiApplication::clipboard()->text().toStdString(), db_);
  if (!shared) {
    // An unreadable code shows its error message in a warning, and the view stays as it was.
    messages_.Warning(window(), ApplicationTitle(), Said(shared.error().Message));
    return;
  }
  ShowUpgradedItem(shared->Item, shared->State);
}

// Returns whether the view reported any change for this item and state.
bool EquipmentPage::ShowUpgradedItem(std::uint16_t item, const UpgradeState& state) {
  const EquipmentView::Change change = view_.ShowUpgradedItem(item, state);
  ShowChange(change);
  return static_cast<bool>(change);
}

void EquipmentPage::RestoreSession(const SessionStore& store) {
  const EquipmentSession session = EquipmentSession::Read(store, db_);
  // The item first, which brings its own kind into the tree; then the kind the tree was left
  // on, which may have moved on from the item's.
  if (session.Item) ShowUpgradedItem(session.Item->Item, session.Item->State);
  if (session.TreeKind) FillTree(*session.TreeKind);
  // Checking the box emits toggled only when the value differs, which then runs chkWearableClick.
  chkWearable->setChecked(session.WearableOnly);
}

void EquipmentPage::SaveSession(SessionStore& store) const {
  EquipmentSession session;
  // The tree kind is stored only when one is chosen, and the item only when the view has one.
  if (view_.TreeKind() != 0) session.TreeKind = view_.TreeKind();
  if (view_.HasItem(view_.ViewedItem()))
    session.Item = SharedItem{view_.ViewedItem(), view_.Upgrade()};
  session.WearableOnly = search_.WearableOnly();
  session.Write(store);
}

}  // namespace velmora
