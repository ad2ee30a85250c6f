// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One rule for the keys of every dialog, checked as one table over the
// dialogs and their buttons: Enter presses the focused push button, else the
// default button; Space presses the focused button; Escape cancels.
#include <QtTest>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <map>
#include <memory>

#include "app/about_dlg.h"
#include "app/fuel_log_dlg.h"
#include "entry/qt/refuel_dlg.h"
#include "platform/message_box.h"
#include "platform/qt/message_box_qt.h"
#include "report/qt/report_dlg.h"
#include "support/controls.h"
#include "support/gui_test.h"
#include "support/main_window_support.h"
#include "support/seams.h"

using namespace kelvo;
using namespace kelvo::test;

namespace {

// A dialog under test, shown, with its controls by name.
struct Subject {
  std::unique_ptr<TempStartDir> dir;  // the main window's log
  std::unique_ptr<QDialog> dialog;
  std::map<QString, QWidget*> widgets;

  QString NameOf(QObject* widget) const {
    for (const auto& [name, w] : widgets)
      if (w == widget) return name;
    return QStringLiteral("?");
  }
};

Subject OpenSubject(const QString& which) {
  Subject s;
  if (which == QStringLiteral("main")) {
    s.dir = std::make_unique<TempStartDir>();
    auto* dlg = new CFuelLogDlg;
    s.dialog.reset(dlg);
    dlg->OnInitDialog();
    s.widgets = {{QStringLiteral("add"), Control<QPushButton>(dlg, IDC_ADD)},       {QStringLiteral("modify"), Control<QPushButton>(dlg, IDC_MODIFY)},
                 {QStringLiteral("delete"), Control<QPushButton>(dlg, IDC_DELETE)}, {QStringLiteral("report"), Control<QPushButton>(dlg, IDC_REPORT)},
                 {QStringLiteral("exit"), Control<QPushButton>(dlg, IDC_EXIT)},     {QStringLiteral("list"), Control<QTableView>(dlg, IDC_LIST)}};
  } else if (which == QStringLiteral("record")) {
    auto* dlg = new CRefuelDlg;
    s.dialog.reset(dlg);
    dlg->OnInitDialog();
    s.widgets = {{QStringLiteral("ok"), Control<QWidget>(dlg, IDOK)},
                 {QStringLiteral("cancel"), Control<QWidget>(dlg, IDCANCEL)},
                 {QStringLiteral("date"), Control<QWidget>(dlg, CRefuelDlg::IDC_DATE)},
                 {QStringLiteral("odometer"), Control<QWidget>(dlg, CRefuelDlg::IDC_ODOMETER)},
                 {QStringLiteral("full"), Control<QWidget>(dlg, CRefuelDlg::IDC_FULL)},
                 {QStringLiteral("station"), Control<QWidget>(dlg, CRefuelDlg::IDC_STATION)},
                 {QStringLiteral("notes"), Control<QWidget>(dlg, CRefuelDlg::IDC_NOTES)}};
  } else if (which == QStringLiteral("report")) {
    auto* dlg = new CReportDlg;
    s.dialog.reset(dlg);
    Control<QComboBox>(dlg, CReportDlg::IDC_ACTION)->setCurrentIndex(1);
    dlg->OnSelchangeAction();  // the file row shown, as after picking "保存为文件"
    s.widgets = {{QStringLiteral("ok"), Control<QPushButton>(dlg, IDOK)},
                 {QStringLiteral("cancel"), Control<QPushButton>(dlg, IDCANCEL)},
                 {QStringLiteral("browse"), Control<QPushButton>(dlg, CReportDlg::IDC_BROWSE)},
                 {QStringLiteral("type"), Control<QComboBox>(dlg, CReportDlg::IDC_REPORT_TYPE)},
                 {QStringLiteral("file"), Control<QLineEdit>(dlg, CReportDlg::IDC_FILE_NAME)}};
  } else if (which == QStringLiteral("about")) {
    auto* dlg = new CAboutDlg;
    s.dialog.reset(dlg);
    s.widgets = {{QStringLiteral("ok"), Control<QPushButton>(dlg, IDOK)}};
  } else {  // "box OK", "box OK/Cancel"
    auto* box = new QMessageBox;
    s.dialog.reset(box);
    SetUpMessageBox(*box, "text", which == QStringLiteral("box OK") ? MB_OK : MB_OKCANCEL);
    for (QAbstractButton* button : box->buttons())
      s.widgets[button->text() == QStringLiteral("确定") ? QStringLiteral("ok") : QStringLiteral("cancel")] =
          button;
  }
  return s;
}

}  // namespace

class DialogKeysTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void keys_data() {
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("focus");  // the control that has the focus
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("pressed");  // the button pressed; "(none)" or "(closed)" for none

    const int enter = Qt::Key_Return, keypad = Qt::Key_Enter, space = Qt::Key_Space, escape = Qt::Key_Escape;
    auto row = [](const char* why, const char* dialog, const char* focus, int key, const char* pressed) {
      QTest::newRow(why) << QString::fromLatin1(dialog) << QString::fromLatin1(focus) << key
                         << QString::fromLatin1(pressed);
    };
    row("main: Enter on the list presses the default button, Add", "main", "list", enter, "add");
    row("main: Enter on Add presses Add", "main", "add", enter, "add");
    row("main: Enter on a focused Modify presses Modify, not Add", "main", "modify", enter, "modify");
    row("main: keypad Enter on a focused Delete presses Delete", "main", "delete", keypad, "delete");
    row("main: Enter on a focused Report presses Report", "main", "report", enter, "report");
    row("main: Enter on a focused Exit presses Exit", "main", "exit", enter, "exit");
    row("main: Space presses the focused button", "main", "delete", space, "delete");
    row("main: Escape is Exit's cancel", "main", "list", escape, "(closed)");

    row("record: Enter on the date picker presses OK", "record", "date", enter, "ok");
    row("record: Enter in a field presses OK", "record", "odometer", enter, "ok");
    row("record: Enter on a drop-down list presses OK", "record", "full", enter, "ok");
    row("record: Enter in the station field presses OK", "record", "station", enter, "ok");
    row("record: Enter on OK presses OK", "record", "ok", enter, "ok");
    row("record: Enter on a focused Cancel presses Cancel, not OK", "record", "cancel", enter, "cancel");
    row("record: Space on a focused Cancel presses Cancel", "record", "cancel", space, "cancel");
    row("record: Enter in the notes is a line break", "record", "notes", enter, "(none)");
    row("record: Escape cancels", "record", "odometer", escape, "(closed)");

    row("report: Enter on the type list presses OK", "report", "type", enter, "ok");
    row("report: Enter in the file name presses OK", "report", "file", keypad, "ok");
    row("report: Enter on a focused 取消 presses 取消, not OK", "report", "cancel", enter, "cancel");
    row("report: Enter on a focused 浏览... presses 浏览..., not OK", "report", "browse", enter, "browse");
    row("report: Space on a focused 浏览... presses 浏览...", "report", "browse", space, "browse");
    row("report: Escape cancels", "report", "type", escape, "(closed)");

    row("about: Enter presses OK", "about", "ok", enter, "ok");
    row("about: Escape closes", "about", "ok", escape, "(closed)");

    row("box: Enter presses OK", "box OK", "ok", enter, "ok");
    row("box: Escape presses OK, its only button", "box OK", "ok", escape, "ok");
    row("question: Enter on the default presses OK", "box OK/Cancel", "ok", enter, "ok");
    row("question: Enter on a focused Cancel presses Cancel", "box OK/Cancel", "cancel", enter, "cancel");
    row("question: Space on a focused Cancel presses Cancel", "box OK/Cancel", "cancel", space, "cancel");
    row("question: Escape presses Cancel", "box OK/Cancel", "ok", escape, "cancel");
  }

  void keys() {
    QFETCH(QString, dialog);
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(QString, pressed);

    // What the buttons open is answered at once.
    MessageBoxRecorder boxes;
    RejectingDialogRunner dialogs;
    ChooserStub chooser(std::nullopt);

    Subject s = OpenSubject(dialog);
    QVERIFY(s.widgets.count(focus));
    s.dialog->show();
    QVERIFY(QTest::qWaitForWindowActive(s.dialog.get()));
    QWidget* target = s.widgets[focus];
    target->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), target);

    QStringList clicked;
    for (QAbstractButton* button : s.dialog->findChildren<QAbstractButton*>())
      connect(button, &QAbstractButton::clicked, this, [&, button] { clicked << s.NameOf(button); });
    QTest::keyClick(target, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);

    if (pressed == QStringLiteral("(none)") || pressed == QStringLiteral("(closed)")) {
      QCOMPARE(clicked, QStringList());
      QCOMPARE(s.dialog->isVisible(), pressed == QStringLiteral("(none)"));
    } else {
      QCOMPARE(clicked, QStringList{pressed});
    }
    if (pressed == QStringLiteral("(closed)")) QCOMPARE(s.dialog->result(), int(QDialog::Rejected));
    s.dialog->hide();
  }
};

KELVO_GUI_TEST(DialogKeysTest)
#include "dialog_keys_test.moc"
