// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's frame: its controls in template order, the keys, and the
// About box reached from the window menu.
#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QTableView>
#include <QtTest>

#include "app/about_dlg.h"
#include "app/fuel_log_dlg.h"
#include "app/main_layout.h"
#include "support/controls.h"
#include "support/gui_test.h"
#include "support/main_window_support.h"

using namespace kelvo;
using test::Control;

// Opens the main window on a log of two records and checks it from outside: its controls, icon,
// keys, window menu and About box. A test makes its own Window, waits for it to become active
// where focus or keys matter, then finds controls by identifier and sends them events. Where a
// command would open a modal dialog, a runner or driver object answers in its place, and it has to
// exist before the key or call that opens the dialog. What a driver sees is kept in local
// variables and checked once it has gone.
class MainWindowFrameTest : public QObject {
  Q_OBJECT

  struct Window {
    // Member order matters: dir is there before dlg is built and is destroyed after it.
    test::TempStartDir dir;
    CFuelLogDlg dlg;
    Window() {
      // The log is written after dlg's constructor has run and before show, so the window has to
      // read it later than its construction for the two records to appear.
      dir.WriteLog(test::LogLine(1704503520, 23150, "42.15", 1, "321.18", 1) +
                   test::LogLine(1705660800, 23588, "38.70", 1, "294.89", 1));
      dlg.show();
      dlg.activateWindow();
    }
  };

 private Q_SLOTS:
  void controlsInTemplateOrder() {
    Window w;
    QVERIFY(QTest::qWaitForWindowActive(&w.dlg));
    // The first fill-up only marks the start: 23588 - 23150 = 438 km, with the second's 38.70 l
    // and 294.89. So 38.70 / 438 x 100 = 8.84, 294.89 / 438 = 0.67 and 294.89 / 38.70 = 7.62. The
    // times lie 13.39 days apart, counted as 13, and 438 / 13 = 33.69; dividing by 13.39 would
    // give 32.70.
    const struct {
      int id;
      const char* kind;
      const char* text;
    } expected[] = {
        {1, "QPushButton", "添加(&A)"}, {3, "QPushButton", "修改(&U)"},
        {4, "QPushButton", "删除(&D)"}, {1017, "QPushButton", "生成报告(&R)"},
        {2, "QPushButton", "退出(&X)"}, {1001, "QTableView", ""},
        {1027, "QLabel", "总里程："},   {1029, "QLabel", "平均里程："},
        {1031, "QLabel", "平均油耗："}, {1030, "QLabel", "总耗油量："},
        // The values UpdateSummary writes for the two records: each into
        // its own control.
        {1003, "QLabel", "438公里"},    {1007, "QLabel", "33.69公里/天"},
        {1010, "QLabel", "38.70升"},    {1014, "QLabel", "8.84升/百公里"},
        {1034, "QLabel", "平均油费："}, {1032, "QLabel", "总油费："},
        {1009, "QLabel", "294.89元"},   {1012, "QLabel", "0.67元/公里"},
        {1028, "QLabel", "天数："},     {1019, "QLabel", "13天"},
        {1033, "QLabel", "平均油价："}, {1020, "QLabel", "7.62元/升"},
    };
    // Qt appends children as they are created, and raising or lowering a widget would move it in
    // this list, so the comparison by index also needs the stacking left alone.
    const QObjectList children = w.dlg.children();
    QList<QWidget*> widgets;
    for (QObject* o : children)
      if (auto* widget = qobject_cast<QWidget*>(o); widget && widget->isWindow() == false) widgets << widget;
    // Checked before the loop, which indexes widgets up to 21.
    QCOMPARE(widgets.size(), 22);
    for (int i = 0; i < 22; ++i) {
      QWidget* control = Control<QWidget>(&w.dlg, expected[i].id);
      QVERIFY(control);
      QCOMPARE(widgets[i], control);  // created in template order
      QVERIFY2(control->inherits(expected[i].kind), control->metaObject()->className());
      QVERIFY(control->isVisible() && control->isEnabled());
      // The list is neither a button nor a label, so its empty text is not compared.
      if (auto* button = qobject_cast<QPushButton*>(control)) {
        QCOMPARE(button->text(), QString::fromUtf8(expected[i].text));
      } else if (auto* label = qobject_cast<QLabel*>(control)) {
        QCOMPARE(label->focusPolicy(), Qt::NoFocus);
        QCOMPARE(label->text(), QString::fromUtf8(expected[i].text));
      }
    }
  }

  void windowIsAResizableTopLevelWithIconAndDefaultAdd() {
    Window w;
    QVERIFY(QTest::qWaitForWindowActive(&w.dlg));
    QCOMPARE(w.dlg.windowTitle(), QStringLiteral("Kelvo"));
    QCOMPARE(w.dlg.windowType(), Qt::Window);  // its own task-bar entry
    QVERIFY(w.dlg.windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(w.dlg.windowFlags() & Qt::WindowMaximizeButtonHint);
    QVERIFY(w.dlg.windowFlags() & Qt::WindowCloseButtonHint);
    // A size is empty as soon as one side is zero or less, so this asks for no minimum in at least
    // one direction and a maximum wide enough not to matter.
    QVERIFY(w.dlg.minimumSize().isEmpty() && w.dlg.maximumSize().width() > 4000);
    QVERIFY(!w.dlg.windowIcon().isNull());
    QVERIFY(!w.dlg.windowIcon().pixmap(32, 32).isNull());
    // Every size a window manager is offered comes out at that size.
    const QList<QSize> sizes = w.dlg.windowIcon().availableSizes();
    QCOMPARE(sizes.size(), 7);
    for (const QSize& size : sizes) QCOMPARE(w.dlg.windowIcon().pixmap(size).size(), size);
    QVERIFY(Control<QPushButton>(&w.dlg, IDC_ADD)->isDefault());
    // Add has the focus from the start as well as being the default; the Tab test counts on that.
    QCOMPARE(QApplication::focusWidget(), Control<QPushButton>(&w.dlg, IDC_ADD));
  }

  // Where minimised windows are painted, the icon sits at the system icon
  // size in the middle, a half pixel rounding toward the right and bottom.
  void minimisedDrawingCentresTheIcon() {
    Window w;
    const int icon = w.dlg.style()->pixelMetric(QStyle::PM_LargeIconSize, nullptr, &w.dlg);
    // The sums below are written for 32 pixels, so another size from the style stops the test
    // here.
    QCOMPARE(icon, 32);
    for (QSize client : {QSize(160, 120), QSize(161, 121)}) {
      w.dlg.resize(client);
      QImage image(client, QImage::Format_ARGB32);
      // Starting from full transparency, a pixel with any alpha is one that OnPaint drew.
      image.fill(Qt::transparent);
      {
        // The painter has to end before the image is read, hence the block.
        QPainter dc(&image);
        w.dlg.OnPaint(dc);
      }
      // A null rectangle joined with a pixel gives just that pixel, so this grows into the
      // bounding box of what was painted.
      QRect painted;
      for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
          if (qAlpha(image.pixel(x, y)) != 0) painted |= QRect(x, y, 1, 1);
      // For 160 x 120 this gives 64 and 44, the exact middle. For 161 x 121 the middle is 64.5 and
      // 44.5, and it gives 65 and 45.
      const QRect expected((client.width() - 31) / 2, (client.height() - 31) / 2, 32, 32);
      // The picture may have transparent edges, so its box need only lie inside the 32 pixel
      // square and be more than 24 pixels each way.
      QVERIFY2(expected.contains(painted) && painted.width() > 24 && painted.height() > 24,
               qPrintable(QStringLiteral("painted %1,%2 %3x%4")
                              .arg(painted.x())
                              .arg(painted.y())
                              .arg(painted.width())
                              .arg(painted.height())));
    }
    // Equal cache keys mean the same icon data, not just a picture that looks alike.
    QCOMPARE(w.dlg.OnQueryDragIcon().cacheKey(), w.dlg.windowIcon().cacheKey());
  }

  void tabMovesThroughTheButtonsAndTheList() {
    Window w;
    QVERIFY(QTest::qWaitForWindowActive(&w.dlg));
    // Starts after Add, which has the focus, and ends on it, so the whole ring is walked. Tab has
    // to leave the list too, where a table view would by default move between cells.
    const QList<QWidget*> order{Control<QPushButton>(&w.dlg, IDC_MODIFY),
                                Control<QPushButton>(&w.dlg, IDC_DELETE),
                                Control<QPushButton>(&w.dlg, IDC_REPORT),
                                Control<QPushButton>(&w.dlg, IDC_EXIT),
                                Control<QTableView>(&w.dlg, IDC_LIST),
                                Control<QPushButton>(&w.dlg, IDC_ADD)};
    for (QWidget* next : order) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), next);
    }
  }

  void enterPressesAddEvenWithARowSelected() {
    Window w;
    QVERIFY(QTest::qWaitForWindowActive(&w.dlg));
    test::RejectingDialogRunner runner;  // the commands' dialogs, cancelled
    QSignalSpy add(Control<QPushButton>(&w.dlg, IDC_ADD), &QPushButton::clicked);
    QSignalSpy modify(Control<QPushButton>(&w.dlg, IDC_MODIFY), &QPushButton::clicked);
    // The list has the focus and a chosen row, the state in which Enter could be taken for a wish
    // to modify that row.
    Control<QTableView>(&w.dlg, IDC_LIST)->setFocus();
    Control<QTableView>(&w.dlg, IDC_LIST)->selectRow(1);
    QCOMPARE(w.dlg.SelectedRow(), 1);
    QTest::keyClick(Control<QTableView>(&w.dlg, IDC_LIST), Qt::Key_Return);
    QCOMPARE(add.count(), 1);
    // Key_Return is the main key and Key_Enter the one on the keypad; both have to reach Add.
    QTest::keyClick(Control<QTableView>(&w.dlg, IDC_LIST), Qt::Key_Enter);
    QCOMPARE(add.count(), 2);
    QCOMPARE(modify.count(), 0);
    QVERIFY(w.dlg.isVisible());  // Add never ends the window
    // A push button with the focus takes Enter itself.
    Control<QPushButton>(&w.dlg, IDC_MODIFY)->setFocus();
    QTest::keyClick(Control<QPushButton>(&w.dlg, IDC_MODIFY), Qt::Key_Return);
    QCOMPARE(modify.count(), 1);
    QCOMPARE(add.count(), 2);
  }

  void mnemonicsPressTheirButtons() {
    Window w;
    QVERIFY(QTest::qWaitForWindowActive(&w.dlg));
    // Exit is left out of this table because it closes the window, and the other keys need it
    // open; it is pressed last, below.
    const struct {
      Qt::Key key;
      QPushButton* button;
    } cases[] = {{Qt::Key_A, Control<QPushButton>(&w.dlg, IDC_ADD)},
                 {Qt::Key_U, Control<QPushButton>(&w.dlg, IDC_MODIFY)},
                 {Qt::Key_D, Control<QPushButton>(&w.dlg, IDC_DELETE)},
                 {Qt::Key_R, Control<QPushButton>(&w.dlg, IDC_REPORT)}};
    test::RejectingDialogRunner runner;  // the commands' dialogs, cancelled
    for (const auto& c : cases) {
      // A new spy for each button, so the count of 1 belongs to this key press alone.
      QSignalSpy spy(c.button, &QPushButton::clicked);
      QTest::keyClick(&w.dlg, c.key, Qt::AltModifier);
      QTRY_COMPARE(spy.count(), 1);  // a mnemonic animates the click
    }
    // A click alone would not show that the command ran; the runner's list does.
    QVERIFY(runner.ran.contains(QStringLiteral("kelvo::CReportDlg")));
    QSignalSpy exit(Control<QPushButton>(&w.dlg, IDC_EXIT), &QPushButton::clicked);
    QTest::keyClick(&w.dlg, Qt::Key_X, Qt::AltModifier);
    QTRY_COMPARE(exit.count(), 1);
    QVERIFY(!w.dlg.isVisible());
  }

  void windowMenuOpensFromBackgroundMenuKeyAndShiftF10() {
    Window w;
    QVERIFY(QTest::qWaitForWindowActive(&w.dlg));
    QMenu* menu = Control<QMenu>(&w.dlg, "systemMenu");
    QVERIFY(menu);
    QStringList entries;
    // Separators have no text worth comparing, so only the real entries count, in their order.
    for (QAction* action : menu->actions())
      if (!action->isSeparator()) entries << action->text();
    QCOMPARE(entries, (QStringList{QStringLiteral("关于Kelvo(&A)..."), QStringLiteral("油耗图表(&C)..."),
                                   QStringLiteral("车辆对比(&M)..."), QStringLiteral("导出CSV(&E)..."), QStringLiteral("导入CSV(&I)..."),
                                   QStringLiteral("车辆(&V)"), QStringLiteral("车辆设置(&U)..."), QStringLiteral("撤销"),
                                   QStringLiteral("重做")}));

    // The event is sent straight to the target, with the position given both in the widget and on
    // the screen as a real right click has it.
    auto rightClick = [&](QWidget* target, QPoint pos) {
      QContextMenuEvent event(QContextMenuEvent::Mouse, pos, target->mapToGlobal(pos));
      QApplication::sendEvent(target, &event);
    };
    // The background and a caption label open it; a button or the list do not.
    rightClick(&w.dlg, QPoint(w.dlg.width() / 2, w.dlg.height() - 2));
    QTRY_VERIFY(menu->isVisible());
    // Hidden after each opening, so that the next check cannot pass on a menu left open.
    menu->hide();
    rightClick(Control<QLabel>(&w.dlg, IDC_LBL_DAYS), QPoint(2, 2));
    QTRY_VERIFY(menu->isVisible());
    menu->hide();
    rightClick(Control<QPushButton>(&w.dlg, IDC_DELETE), QPoint(5, 5));
    // In a table view the viewport, not the view itself, receives the mouse.
    rightClick(Control<QTableView>(&w.dlg, IDC_LIST)->viewport(), QPoint(5, 5));
    // That nothing opens cannot be waited for, so a menu that came late gets 20 ms to show itself.
    QTest::qWait(20);
    QVERIFY(!menu->isVisible());

    w.dlg.activateWindow();
    Control<QTableView>(&w.dlg, IDC_LIST)->setFocus();
    // The menu key opens the window menu from the list as well, although a right click there does
    // not.
    QTest::keyClick(Control<QTableView>(&w.dlg, IDC_LIST), Qt::Key_Menu);
    QTRY_VERIFY(menu->isVisible());
    menu->hide();
    Control<QPushButton>(&w.dlg, IDC_ADD)->setFocus();
    QTest::keyClick(Control<QPushButton>(&w.dlg, IDC_ADD), Qt::Key_F10, Qt::ShiftModifier);
    QTRY_VERIFY(menu->isVisible());
    menu->hide();
  }

  void aboutBoxOpensFromTheMenuAndClosesEveryWay_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("OK button") << "ok";
    QTest::newRow("Enter") << "enter";
    QTest::newRow("Escape") << "escape";
    QTest::newRow("close button") << "close";
  }

  void aboutBoxOpensFromTheMenuAndClosesEveryWay() {
    QFETCH(QString, how);
    Window w;
    QVERIFY(QTest::qWaitForWindowActive(&w.dlg));
    const std::string logBefore = w.dir.ReadLog();
    // The driver's lambda returns an int, so the checking macros, which return nothing on failure,
    // cannot stand in it; it fills these and the checks follow.
    int runs = 0;
    bool closed = false, hasIcon = false, okIsDefault = false;
    QString title, okText;
    QStringList texts;
    {
      test::DialogDriver driver([&](QDialog& dialog) {
        ++runs;
        auto* about = qobject_cast<CAboutDlg*>(&dialog);
        // Another kind of dialog is turned away and leaves the title empty, which fails the checks
        // below.
        if (!about) return int(QDialog::Rejected);
        title = about->windowTitle();
        for (QLabel* label : about->findChildren<QLabel*>()) {
          // A label with a pixmap is counted as the icon and the others as text, of which two are
          // expected.
          if (!label->pixmap().isNull())
            hasIcon = true;
          else
            texts << label->text();
        }
        QPushButton* ok = Control<QPushButton>(about, IDOK);
        okIsDefault = ok->isDefault();
        okText = ok->text();
        // The driver shows the box itself and waits until it is on screen, so the click and the
        // keys reach a visible window.
        about->show();
        // Leaves closed at false, so a box that never appeared fails the test.
        if (!QTest::qWaitForWindowExposed(about)) return -1;
        if (how == QStringLiteral("ok"))
          QTest::mouseClick(ok, Qt::LeftButton);
        else if (how == QStringLiteral("enter"))
          QTest::keyClick(about, Qt::Key_Return);
        else if (how == QStringLiteral("escape"))
          QTest::keyClick(about, Qt::Key_Escape);
        else
          about->close();
        closed = !about->isVisible();
        return about->result();
      });
      // Goes the user's way: menu key on the list, then the letter of the About entry. The driver
      // stays alive until this block ends, so the box has to open within it.
      Control<QTableView>(&w.dlg, IDC_LIST)->setFocus();
      QTest::keyClick(Control<QTableView>(&w.dlg, IDC_LIST), Qt::Key_Menu);
      QTRY_VERIFY(Control<QMenu>(&w.dlg, "systemMenu")->isVisible());
      QTest::keyClick(Control<QMenu>(&w.dlg, "systemMenu"), Qt::Key_A);  // the entry's mnemonic
    }
    QCOMPARE(runs, 1);
    QCOMPARE(title, QStringLiteral("关于Kelvo"));
    QVERIFY(hasIcon);
    QCOMPARE(texts.size(), 2);
    QVERIFY(texts.contains(QStringLiteral("Kelvo 1.4 版")));
    QVERIFY(okIsDefault);
    QCOMPARE(okText, QStringLiteral("确定"));
    QVERIFY(closed);
    QVERIFY(w.dlg.isVisible());
    // Opening and closing the box must leave the log file as it was.
    QCOMPARE(w.dir.ReadLog(), logBefore);
  }

  void systemCommandSixteenWithLowBitsOpensAbout() {
    Window w;
    QStringList opened;
    {
      test::DialogDriver driver([&](QDialog& dialog) {
        opened << QString::fromLatin1(dialog.metaObject()->className());
        return 0;
      });
      // The low four bits of the command do not count: 16, 17 and 31 all come down to 16 and open
      // the box, while 32 and 0xF060 do not and open no dialog.
      for (unsigned id : {16u, 17u, 31u, 32u, 0xF060u}) w.dlg.OnSysCommand(id);
    }
    QCOMPARE(opened, (QStringList{QStringLiteral("kelvo::CAboutDlg"), QStringLiteral("kelvo::CAboutDlg"),
                                  QStringLiteral("kelvo::CAboutDlg")}));
  }
};

KELVO_GUI_TEST(MainWindowFrameTest)
#include "main_window_frame_test.moc"
