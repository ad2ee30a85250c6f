// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The report options dialog on its own: the file row, the empty-name check,
// the file chooser.
#include <QAbstractItemView>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "platform/qt/codepage_qt.h"
#include "platform/qt/dialog_units.h"
#include "report/qt/report_dlg.h"
#include "support/controls.h"
#include "support/gui_test.h"
#include "support/seams.h"

using namespace kelvo;
using namespace kelvo::test;

namespace {

// Drives CReportDlg through its child controls, then reads back both the controls and the members
// it hands on. The tests each build a fresh dialog, so no choice or name carries over from one to
// the next. Message boxes and the file chooser are met by objects living in the test's scope,
// which must exist before the click that leads to them. Several tests never show the dialog, so
// row visibility is read with isHidden(), which tells whether a widget was hidden itself, whereas
// isVisible() would be false for any child of an unshown dialog.
bool FileRowShown(const CReportDlg& dlg) {
  const bool label = !Control<QWidget>(&dlg, CReportDlg::IDC_FILE_LABEL)->isHidden();
  const bool edit = !Control<QWidget>(&dlg, CReportDlg::IDC_FILE_NAME)->isHidden();
  const bool browse = !Control<QWidget>(&dlg, CReportDlg::IDC_BROWSE)->isHidden();
  if (label != edit || edit != browse) qWarning("file row partly shown");
  return label && edit && browse;
}

// As the user picks an item with the keyboard (a pick, not a programmatic change).
void PickAction(CReportDlg& dlg, int index) {
  // One key press moves one item, so index must be next to the current one: from 0, asking for 1
  // sends Down, and from 1, asking for 0 sends Up. The check below returns from this helper only;
  // a test that called it runs on after a failure.
  QTest::keyClick(Control<QComboBox>(&dlg, CReportDlg::IDC_ACTION), index > Control<QComboBox>(&dlg, CReportDlg::IDC_ACTION)->currentIndex() ? Qt::Key_Down : Qt::Key_Up);
  QCOMPARE(Control<QComboBox>(&dlg, CReportDlg::IDC_ACTION)->currentIndex(), index);
}

QStringList Items(const QComboBox* combo) {
  QStringList items;
  for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
  return items;
}

}  // namespace

class ReportDialogTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void startsWithRecordReportInTheBrowserAndNoFileRow() {
    CReportDlg dlg;
    QCOMPARE(dlg.windowTitle(), QStringLiteral("生成报告"));
    QCOMPARE(Items(Control<QComboBox>(&dlg, CReportDlg::IDC_REPORT_TYPE)),
             QStringList({QStringLiteral("加油记录报告"), QStringLiteral("分段油耗报告")}));
    QCOMPARE(Items(Control<QComboBox>(&dlg, CReportDlg::IDC_ACTION)),
             QStringList({QStringLiteral("直接用浏览器打开"), QStringLiteral("保存为文件")}));
    QCOMPARE(Control<QComboBox>(&dlg, CReportDlg::IDC_REPORT_TYPE)->currentIndex(), 0);
    QCOMPARE(Control<QComboBox>(&dlg, CReportDlg::IDC_ACTION)->currentIndex(), 0);
    QVERIFY(Control<QLineEdit>(&dlg, CReportDlg::IDC_FILE_NAME)->text().isEmpty());
    QVERIFY(!FileRowShown(dlg));
    // Enter in the name field relies on this: QDialog passes the key to its default button.
    QVERIFY(Control<QPushButton>(&dlg, IDOK)->isDefault());
  }

  void controlsSitAtTheirTemplatePositions() {
    CReportDlg dlg;
    // The expected pixels come from the dialog's own font, so the comparison does not depend on
    // which font the machine provides.
    const DialogBaseUnits du = BaseUnitsOf(dlg.font());
    QCOMPARE(dlg.size(), QSize(DluToPixelsX(286, du), DluToPixelsY(93, du)));
    const struct {
      // Position and size in dialog units, keyed by the identifier as a plain number. A renumbered
      // control is no longer found under its old number, even if its named constant still
      // compiles.
      int id, x, y, cx, cy;
    } controls[] = {{1, 91, 72, 50, 14},
                    {2, 145, 72, 50, 14},
                    {1026, 16, 54, 41, 8},
                    {1024, 61, 51, 164, 14},
                    {1025, 229, 51, 50, 14}};
    for (const auto& c : controls)
      QCOMPARE(Control<QWidget>(&dlg, c.id)->geometry(), DluToPixels(c.x, c.y, c.cx, c.cy, du));
    // The two drop-downs are compared by position only, so their size is left open here.
    QCOMPARE(Control<QComboBox>(&dlg, CReportDlg::IDC_REPORT_TYPE)->pos(), QPoint(DluToPixelsX(61, du), DluToPixelsY(7, du)));
    QCOMPARE(Control<QComboBox>(&dlg, CReportDlg::IDC_ACTION)->pos(), QPoint(DluToPixelsX(61, du), DluToPixelsY(29, du)));
    // Each caption labels its input, for screen readers.
    QHash<QString, QWidget*> buddies;
    // Keyed by caption text. A caption that is missing or reworded makes value() return null
    // below, which fails just as a label without a buddy does.
    for (const QLabel* label : dlg.findChildren<QLabel*>()) buddies.insert(label->text(), label->buddy());
    QCOMPARE(buddies.value(QStringLiteral("报告类型：")), Control<QComboBox>(&dlg, CReportDlg::IDC_REPORT_TYPE));
    QCOMPARE(buddies.value(QStringLiteral("动作：")), Control<QComboBox>(&dlg, CReportDlg::IDC_ACTION));
    QCOMPARE(buddies.value(QStringLiteral("报告文件：")), Control<QLineEdit>(&dlg, CReportDlg::IDC_FILE_NAME));
    // Template order is the tab order.
    const QList<QWidget*> order = {Control<QComboBox>(&dlg, CReportDlg::IDC_REPORT_TYPE), Control<QPushButton>(&dlg, IDOK),        Control<QPushButton>(&dlg, IDCANCEL),
                                   Control<QComboBox>(&dlg, CReportDlg::IDC_ACTION),     Control<QLineEdit>(&dlg, CReportDlg::IDC_FILE_NAME), Control<QPushButton>(&dlg, CReportDlg::IDC_BROWSE)};
    // Six controls give five neighbouring pairs. The focus chain also holds hidden widgets, so the
    // file row is checked although it is not shown at the start.
    for (int i = 0; i + 1 < order.size(); ++i) {
      // Steps over widgets that take no focus, such as labels. Any other focusable widget between
      // the two ends the walk and fails the comparison.
      QWidget* next = order[i]->nextInFocusChain();
      while (next != order[i + 1] && next->focusPolicy() == Qt::NoFocus) next = next->nextInFocusChain();
      QCOMPARE(next, order[i + 1]);
    }
  }

  // Switching the action may only hide the row, never clear it: the typed name has to survive
  // going to the browser and back.
  void fileRowFollowsTheActionAndKeepsItsText() {
    CReportDlg dlg;
    PickAction(dlg, 1);
    QVERIFY(FileRowShown(dlg));
    CommitText(Control<QLineEdit>(&dlg, CReportDlg::IDC_FILE_NAME), QStringLiteral("油耗.html"));
    PickAction(dlg, 0);
    QVERIFY(!FileRowShown(dlg));
    QCOMPARE(Control<QLineEdit>(&dlg, CReportDlg::IDC_FILE_NAME)->text(), QStringLiteral("油耗.html"));
    PickAction(dlg, 1);
    QVERIFY(FileRowShown(dlg));
    QCOMPARE(Control<QLineEdit>(&dlg, CReportDlg::IDC_FILE_NAME)->text(), QStringLiteral("油耗.html"));

    // Back to the browser with a name typed: OK goes ahead, the name unused.
    MessageBoxRecorder boxes;
    PickAction(dlg, 0);
    QTest::mouseClick(Control<QPushButton>(&dlg, IDOK), Qt::LeftButton);
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(dlg.m_action, 0);
    QVERIFY(boxes.texts.empty());
  }

  // The last row has a tab in it, so a check that strips only spaces would not pass.
  void okRefusesAnEmptyOrBlankName_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("empty") << QString();
    QTest::newRow("blanks") << QStringLiteral("   ");
    QTest::newRow("tab and blank") << QStringLiteral("\t ");
  }
  void okRefusesAnEmptyOrBlankName() {
    QFETCH(QString, name);
    MessageBoxRecorder boxes;
    CReportDlg dlg;
    dlg.show();
    // QApplication::focusWidget() is null while no window of the program is active, so the focus
    // check below needs an active window, not just a visible one.
    QVERIFY(QTest::qWaitForWindowActive(&dlg));
    PickAction(dlg, 1);
    CommitText(Control<QLineEdit>(&dlg, CReportDlg::IDC_FILE_NAME), name);
    // Moves the focus out of the name field first, so finding it there afterwards shows that the
    // refusal put it back.
    Control<QComboBox>(&dlg, CReportDlg::IDC_ACTION)->setFocus();
    QTest::mouseClick(Control<QPushButton>(&dlg, IDOK), Qt::LeftButton);

    QCOMPARE(Texts(boxes), QStringList({QStringLiteral("请输入报告文件名！")}));
    // Index 0 is valid because the comparison above has established exactly one box.
    QCOMPARE(boxes.flags[0], unsigned(MB_OK));
    QVERIFY(dlg.isVisible());
    // Rejected is 0, which is also the result of a dialog not yet closed. The visibility check
    // above is what tells a refusal from a cancel.
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
    QCOMPARE(QApplication::focusWidget(), Control<QLineEdit>(&dlg, CReportDlg::IDC_FILE_NAME));
    // The refused text stays as typed, blanks included. In the "empty" row a null QString compares
    // equal to the field's empty one.
    QCOMPARE(Control<QLineEdit>(&dlg, CReportDlg::IDC_FILE_NAME)->text(), name);
  }

  void okHandsOnTheChoicesAndTheNameAsTyped() {
    MessageBoxRecorder boxes;
    CReportDlg dlg;
    // The dialog has to be shown here: QDialog lets Enter click a default button only when that
    // button is visible.
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    QTest::keyClick(Control<QComboBox>(&dlg, CReportDlg::IDC_REPORT_TYPE), Qt::Key_Down);
    PickAction(dlg, 1);
    CommitText(Control<QLineEdit>(&dlg, CReportDlg::IDC_FILE_NAME), QStringLiteral("  油耗 报告  "));
    QTest::keyClick(Control<QLineEdit>(&dlg, CReportDlg::IDC_FILE_NAME), Qt::Key_Return);  // Enter presses the default button

    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QVERIFY(boxes.texts.empty());
    QCOMPARE(dlg.m_reportType, 1);
    QCOMPARE(dlg.m_action, 1);
    // The blanks at both ends must reach m_fileName. Only the emptiness check may disregard them;
    // the stored name is not trimmed.
    QCOMPARE(dlg.m_fileName, ToCodePage(QStringLiteral("  油耗 报告  ")));
  }

  void browsePutsTheChosenPathInTheField() {
    CReportDlg dlg;
    PickAction(dlg, 1);
    CommitText(Control<QLineEdit>(&dlg, CReportDlg::IDC_FILE_NAME), QStringLiteral("旧名"));
    {
      // The inner block ends this stub before the second one, with a different answer, is made.
      ChooserStub chooser(QStringLiteral("/home/user/报告/一月.html"));
      QTest::mouseClick(Control<QPushButton>(&dlg, CReportDlg::IDC_BROWSE), Qt::LeftButton);
      QCOMPARE(chooser.requests.size(), size_t(1));
      const FileChooserRequest& request = chooser.requests[0];
      QCOMPARE(request.parent, &dlg);
      QCOMPARE(request.filter, QStringLiteral("HTML文件 (*.html;*.htm)"));
      QCOMPARE(request.defaultSuffix, QStringLiteral("html"));
      QCOMPARE(request.initialName, QStringLiteral("旧名"));
    }
    QCOMPARE(Control<QLineEdit>(&dlg, CReportDlg::IDC_FILE_NAME)->text(), QStringLiteral("/home/user/报告/一月.html"));
    // The member is already up to date here, although OK has not been pressed.
    QCOMPARE(dlg.m_fileName, ToCodePage(QStringLiteral("/home/user/报告/一月.html")));

    {
      // No path stands for a cancelled chooser. It is offered the path picked before, and the
      // field must keep that path afterwards.
      ChooserStub cancelled(std::nullopt);
      QTest::mouseClick(Control<QPushButton>(&dlg, CReportDlg::IDC_BROWSE), Qt::LeftButton);
      QCOMPARE(cancelled.requests.size(), size_t(1));
      QCOMPARE(cancelled.requests[0].initialName, QStringLiteral("/home/user/报告/一月.html"));
    }
    QCOMPARE(Control<QLineEdit>(&dlg, CReportDlg::IDC_FILE_NAME)->text(), QStringLiteral("/home/user/报告/一月.html"));
  }

  // The chooser itself: asked in the save form, so that desktop choosers
  // (GTK's, the XDG portal's) can name a new file, with the overwrite question
  // left to the report; it offers HTML files under the text as given and adds
  // "html" to a name typed without an extension.
  void theChooserIsASaveFormForHtmlFilesWithoutItsOwnOverwriteQuestion() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The text file is there to be filtered out: of three files, the chooser may list two.
    for (const char* name : {"a.html", "b.htm", "c.txt"}) {
      QFile file(dir.filePath(QString::fromLatin1(name)));
      QVERIFY(file.open(QIODevice::WriteOnly));
    }
    CReportDlg dlg;
    PickAction(dlg, 1);
    // A full path without an extension serves two checks: its folder is where the chooser must
    // open, and its last part must come back with the suffix added.
    CommitText(Control<QLineEdit>(&dlg, CReportDlg::IDC_FILE_NAME), dir.filePath(QStringLiteral("一月")));

    {
      // The request is looked at first with a stub that cancels, which leaves the field alone, so
      // the real chooser below starts from the same name.
      ChooserStub chooser(std::nullopt);
      QTest::mouseClick(Control<QPushButton>(&dlg, CReportDlg::IDC_BROWSE), Qt::LeftButton);
      QCOMPARE(chooser.requests.size(), size_t(1));
      QVERIFY(chooser.requests[0].form == FileChooserRequest::Form::kSave);
      QVERIFY(!chooser.requests[0].confirmOverwrite);
    }

    QStringList seen;
    QString pick;  // empty: the typed name; else a file name to click on
    // The lambda captures by reference and runs once per click on the browse button, so setting
    // pick between the clicks changes what the second run does.
    DialogDriver driver([&](QDialog& dialog) {
      auto* chooser = qobject_cast<QFileDialog*>(&dialog);
      if (chooser == nullptr) return int(QDialog::Rejected);
      bool ok = false;
      // The QTest checks leave their function with a plain return, which a lambda returning int
      // cannot contain. This inner one returns nothing, and ok becomes true only when it reaches
      // its end.
      [&] {
        QCOMPARE(chooser->parentWidget(), &dlg);
        QCOMPARE(chooser->windowTitle(), QStringLiteral("打开"));
        QCOMPARE(chooser->acceptMode(), QFileDialog::AcceptSave);
        QVERIFY(chooser->testOption(QFileDialog::DontConfirmOverwrite));
        QCOMPARE(chooser->defaultSuffix(), QStringLiteral("html"));
        // Canonical paths on both sides, as the temporary folder may be reached through a symbolic
        // link.
        QCOMPARE(QDir(chooser->directory()).canonicalPath(), QDir(dir.path()).canonicalPath());
        // This object name and "listView" below belong to the widgets of Qt's own file dialog; a
        // native chooser has neither.
        auto* types = Control<QComboBox>(chooser, "fileTypeCombo");
        QVERIFY(types != nullptr);
        QCOMPARE(Items(types), QStringList({QStringLiteral("HTML文件 (*.html;*.htm)")}));
        auto* view = Control<QAbstractItemView>(chooser, "listView");
        QVERIFY(view != nullptr);
        // The file dialog's model reads the folder in the background, so the rows are waited for.
        QTRY_COMPARE(view->model()->rowCount(view->rootIndex()), 2);
        seen.clear();
        for (int row = 0; row < 2; ++row)
          seen << view->model()->index(row, 0, view->rootIndex()).data().toString();
        ok = true;
      }();
      if (!ok) return int(QDialog::Rejected);  // no question may follow: it would wait for a user
      if (!pick.isEmpty()) chooser->selectFile(pick);
      // Called through QDialog because accept() is protected in QFileDialog; the virtual call
      // still runs the chooser's own version.
      dialog.accept();  // as its Save button does
      return dialog.result();
    });
    QTest::mouseClick(Control<QPushButton>(&dlg, CReportDlg::IDC_BROWSE), Qt::LeftButton);
    // Sorted because the order of the rows in the view is not part of the check.
    seen.sort();
    QCOMPARE(seen, QStringList({QStringLiteral("a.html"), QStringLiteral("b.htm")}));
    // The typed "一月" gains the default suffix and becomes "一月.html" in the same folder.
    QCOMPARE(Control<QLineEdit>(&dlg, CReportDlg::IDC_FILE_NAME)->text(), dir.filePath(QStringLiteral("一月.html")));

    // An existing file is taken as it is, without a question.
    pick = QStringLiteral("a.html");
    QTest::mouseClick(Control<QPushButton>(&dlg, CReportDlg::IDC_BROWSE), Qt::LeftButton);
    QCOMPARE(Control<QLineEdit>(&dlg, CReportDlg::IDC_FILE_NAME)->text(), dir.filePath(QStringLiteral("a.html")));
  }
};

KELVO_GUI_TEST(ReportDialogTest)
#include "report_dialog_test.moc"
