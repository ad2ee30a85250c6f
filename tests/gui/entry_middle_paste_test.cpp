// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Pastes into the record dialog's editors on a real X server: a middle click
// pastes the primary selection's text, owned by another program or by this
// one, and with no program owning the selection (or the clipboard) every
// paste does nothing and the dialog lives.
#include <QtTest>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProcess>
#include <cstdio>

#include "entry/qt/no_scroll_line_edit.h"
#include "entry/qt/refuel_dlg.h"
#include "support/refuel_dlg_support.h"
#include "support/xvfb_server.h"

using namespace kelvo;
using namespace kelvo::test;

namespace {

// The widget that takes a click into the editor with this identifier.
QWidget* ClickTarget(CRefuelDlg& dlg, int id) {
  QWidget* item = Control<QWidget>(&dlg, id);
  if (auto* notes = qobject_cast<QPlainTextEdit*>(item)) return notes->viewport();
  if (auto* combo = qobject_cast<QComboBox*>(item)) return combo->lineEdit();
  if (auto* date = qobject_cast<QDateEdit*>(item)) return Control<QLineEdit>(date, "");
  return item;
}

QString TextOf(CRefuelDlg& dlg, int id) {
  QWidget* item = Control<QWidget>(&dlg, id);
  if (auto* notes = qobject_cast<QPlainTextEdit*>(item)) return notes->toPlainText();
  if (auto* combo = qobject_cast<QComboBox*>(item)) return combo->currentText();
  if (auto* date = qobject_cast<QDateEdit*>(item)) return date->text();
  return qobject_cast<QLineEdit*>(item)->text();
}

// Empties an editor, as a user who selected all and deleted it.
void Empty(CRefuelDlg& dlg, int id) {
  QWidget* item = Control<QWidget>(&dlg, id);
  if (auto* notes = qobject_cast<QPlainTextEdit*>(item)) return notes->clear();
  if (auto* combo = qobject_cast<QComboBox*>(item)) return combo->clearEditText();
  if (auto* line = qobject_cast<QLineEdit*>(item)) line->clear();
}

void MiddleClick(QWidget* target) {
  QTest::mouseClick(target, Qt::MiddleButton, {}, QPoint(4, target->height() / 2));
}

QClipboard* Clipboard() { return QGuiApplication::clipboard(); }

// Drops both selections and checks that no owner offers anything, which is
// what makes Qt's own rich paste fail.
bool OffersNothing(QClipboard::Mode mode) {
  const QMimeData* offer = Clipboard()->mimeData(mode);
  return offer == nullptr || offer->formats().isEmpty();
}

bool NoOwners() {
  Clipboard()->clear(QClipboard::Selection);
  Clipboard()->clear(QClipboard::Clipboard);
  return OffersNothing(QClipboard::Selection) && OffersNothing(QClipboard::Clipboard);
}

// Another X client, this program started again, owns the primary selection
// while the object lives: the paste then goes through a real X transfer.
class ForeignSelectionOwner {
 public:
  explicit ForeignSelectionOwner(const QString& text) {
    m_process.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--own-selection"), text});
    while (m_process.waitForReadyRead(5000) && !m_process.canReadLine()) {
    }
    m_ready = m_process.readLine().trimmed() == "ready";
  }
  ~ForeignSelectionOwner() {
    m_process.kill();
    m_process.waitForFinished(5000);
  }
  bool Ready() const { return m_ready; }

 private:
  QProcess m_process;
  bool m_ready = false;
};

// The owner's side: takes the selection and answers requests for it until killed.
int OwnSelection(int argc, char** argv) {
  QApplication app(argc, argv);
  QGuiApplication::clipboard()->setText(QString::fromUtf8(argv[2]), QClipboard::Selection);
  QTimer::singleShot(0, [] {
    std::fputs("ready\n", stdout);
    std::fflush(stdout);
  });
  return app.exec();
}

}  // namespace

class EntryMiddlePasteTest : public QObject {
  Q_OBJECT

 public:
  explicit EntryMiddlePasteTest(const XvfbServer& server) : m_server(server) {}

 private Q_SLOTS:
  void initTestCase() {
    if (!m_server.Running()) QSKIP(qPrintable(m_server.Failure()));
    QVERIFY(Clipboard()->supportsSelection());
  }
  void init() {
    m_dlg = std::make_unique<CRefuelDlg>();
    m_dlg->OnInitDialog();
    m_dlg->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_dlg.get()));
  }
  void cleanup() { m_dlg.reset(); }

  void noOwnerPastesNothing_data();
  void noOwnerPastesNothing();
  void keyboardPasteIntoTheNotesWithNoOwner();
  void middleClickPastesTheSelection_data();
  void middleClickPastesTheSelection();
  void pasteKeepsTheFieldsLimits();

 private:
  const XvfbServer& m_server;
  std::unique_ptr<CRefuelDlg> m_dlg;
};

void EntryMiddlePasteTest::noOwnerPastesNothing_data() {
  QTest::addColumn<int>("id");
  QTest::newRow("notes") << int(CRefuelDlg::IDC_NOTES);
  QTest::newRow("odometer") << int(CRefuelDlg::IDC_ODOMETER);
  QTest::newRow("unit price") << int(CRefuelDlg::IDC_UNIT_PRICE);
  QTest::newRow("volume") << int(CRefuelDlg::IDC_VOLUME);
  QTest::newRow("amount") << int(CRefuelDlg::IDC_AMOUNT);
  QTest::newRow("station") << int(CRefuelDlg::IDC_STATION);
  QTest::newRow("date") << int(CRefuelDlg::IDC_DATE);
}

void EntryMiddlePasteTest::noOwnerPastesNothing() {
  QFETCH(int, id);
  QVERIFY(NoOwners());
  const QString before = TextOf(*m_dlg, id);
  MiddleClick(ClickTarget(*m_dlg, id));
  QCOMPARE(TextOf(*m_dlg, id), before);
  // Empty, where the first report of the fault came from.
  Empty(*m_dlg, id);
  const QString emptied = TextOf(*m_dlg, id);
  MiddleClick(ClickTarget(*m_dlg, id));
  QCOMPARE(TextOf(*m_dlg, id), emptied);
  QVERIFY(m_dlg->isVisible());
}

void EntryMiddlePasteTest::keyboardPasteIntoTheNotesWithNoOwner() {
  QPlainTextEdit* notes = NotesOf(*m_dlg);
  notes->setFocus();
  QVERIFY(NoOwners());
  QTest::keyClick(notes, Qt::Key_V, Qt::ControlModifier);
  QTest::keyClick(notes, Qt::Key_Insert, Qt::ShiftModifier);
  QCOMPARE(notes->toPlainText(), QString());
  // With an owner the same keys paste its text, once each.
  Clipboard()->setText(U("空调"), QClipboard::Clipboard);
  QTest::keyClick(notes, Qt::Key_V, Qt::ControlModifier);
  QTest::keyClick(notes, Qt::Key_Insert, Qt::ShiftModifier);
  QCOMPARE(notes->toPlainText(), U("空调空调"));
}

void EntryMiddlePasteTest::middleClickPastesTheSelection_data() {
  QTest::addColumn<int>("id");
  QTest::addColumn<QString>("selection");
  QTest::newRow("notes, two lines") << int(CRefuelDlg::IDC_NOTES) << U("路况：拥堵\n空调使用：开");
  QTest::newRow("odometer") << int(CRefuelDlg::IDC_ODOMETER) << U("12345");
  QTest::newRow("unit price") << int(CRefuelDlg::IDC_UNIT_PRICE) << U("6.85");
  QTest::newRow("volume") << int(CRefuelDlg::IDC_VOLUME) << U("40.5");
  QTest::newRow("amount") << int(CRefuelDlg::IDC_AMOUNT) << U("277.43");
  QTest::newRow("station") << int(CRefuelDlg::IDC_STATION) << U("中石化 Shell");
}

void EntryMiddlePasteTest::middleClickPastesTheSelection() {
  QFETCH(int, id);
  QFETCH(QString, selection);
  Empty(*m_dlg, id);
  {
    ForeignSelectionOwner owner(selection);
    QVERIFY(owner.Ready());
    // The news of a new owner comes as an event, as it does before a user's click.
    QTRY_COMPARE_WITH_TIMEOUT(Clipboard()->text(QClipboard::Selection), selection, 5000);
    MiddleClick(ClickTarget(*m_dlg, id));
    QCOMPARE(TextOf(*m_dlg, id), selection);
  }
  // The owner has gone: the next middle click finds none and adds nothing.
  QTRY_VERIFY_WITH_TIMEOUT(OffersNothing(QClipboard::Selection), 5000);
  MiddleClick(ClickTarget(*m_dlg, id));
  QCOMPARE(TextOf(*m_dlg, id), selection);
}

void EntryMiddlePasteTest::pasteKeepsTheFieldsLimits() {
  // The odometer takes digits only: a selection with anything else is refused whole.
  QLineEdit* odometer = Control<QLineEdit>(m_dlg.get(), CRefuelDlg::IDC_ODOMETER);
  odometer->setText(QStringLiteral("7"));
  Clipboard()->setText(QStringLiteral("12a"), QClipboard::Selection);
  MiddleClick(odometer);
  QCOMPARE(odometer->text(), QStringLiteral("7"));

  // The station field stops at its visible width, for pasted text as for typed.
  auto* station = qobject_cast<NoScrollLineEdit*>(Control<QComboBox>(m_dlg.get(), CRefuelDlg::IDC_STATION)->lineEdit());
  QVERIFY(station != nullptr);
  station->setText(U("中石化"));
  QString wide = U("加油站");
  while (station->TextWidth(wide) <= station->VisibleTextWidth()) wide += wide;
  Clipboard()->setText(wide, QClipboard::Selection);
  MiddleClick(station);
  QCOMPARE(station->text(), U("中石化"));
}

int main(int argc, char** argv) {
  if (argc == 3 && qstrcmp(argv[1], "--own-selection") == 0) return OwnSelection(argc, argv);
  XvfbServer server;
  QApplication app(argc, argv);
  EntryMiddlePasteTest test(server);
  return QTest::qExec(&test, argc, argv);
}

#include "entry_middle_paste_test.moc"
