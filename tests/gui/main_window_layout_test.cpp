// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's layout: the 22 rectangles for a client size, and the
// widgets placed at them on every size event.
#include <QFontInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QTableView>
#include <QtTest>
#include <array>

#include "app/fuel_log_dlg.h"
#include "app/main_layout.h"
#include "platform/qt/dialog_units.h"
#include "support/controls.h"
#include "support/gui_test.h"
#include "support/main_window_support.h"

using namespace kelvo;
using test::Control;

namespace {

// One client size with its expected layout; rects holds the entries in the same order
// MainWindowLayout returns them. The numbers follow c = (cx - 524) / 2 in integer division: the
// left column stays put, the middle one moves by c and the right one by 2c. At cx = 521, c is -3 /
// 2 = -1, so x = 177 becomes 176 and 347 becomes 345. Control 2 sits at cx - 82. Vertically the
// buttons are at cy - 27 and the summary rows at cy - 52, cy - 77 and cy - 102, while the list
// measures cx - 14 by cy - 120.
struct SizeCase {
  int cx, cy;
  const char* what;
  std::array<ControlRect, kMainControlCount> rects;
};

// Order of the table: buttons, then the summary rows from the bottom up, then the list.
const SizeCase kCases[] = {
    {524,
     400,
     "c = 0: base positions",
     {{
         {1, 7, 373, 75, 20},       {3, 89, 373, 75, 20},      {4, 171, 373, 75, 20},
         {1017, 253, 373, 75, 20},  {2, 442, 373, 75, 20},     {1032, 7, 348, 70, 15},
         {1009, 77, 348, 100, 15},  {1033, 177, 348, 70, 15},  {1020, 247, 348, 100, 15},
         {1034, 347, 348, 70, 15},  {1012, 417, 348, 100, 15}, {1030, 7, 323, 70, 15},
         {1010, 77, 323, 100, 15},  {1031, 347, 323, 70, 15},  {1014, 417, 323, 100, 15},
         {1027, 7, 298, 70, 15},    {1003, 77, 298, 100, 15},  {1028, 177, 298, 70, 15},
         {1019, 247, 298, 100, 15}, {1029, 347, 298, 70, 15},  {1007, 417, 298, 100, 15},
         {1001, 7, 7, 510, 280},
     }}},
    {525,
     400,
     "odd, c = 0: right values end 8 px from the edge",
     {{
         {1, 7, 373, 75, 20},       {3, 89, 373, 75, 20},      {4, 171, 373, 75, 20},
         {1017, 253, 373, 75, 20},  {2, 443, 373, 75, 20},     {1032, 7, 348, 70, 15},
         {1009, 77, 348, 100, 15},  {1033, 177, 348, 70, 15},  {1020, 247, 348, 100, 15},
         {1034, 347, 348, 70, 15},  {1012, 417, 348, 100, 15}, {1030, 7, 323, 70, 15},
         {1010, 77, 323, 100, 15},  {1031, 347, 323, 70, 15},  {1014, 417, 323, 100, 15},
         {1027, 7, 298, 70, 15},    {1003, 77, 298, 100, 15},  {1028, 177, 298, 70, 15},
         {1019, 247, 298, 100, 15}, {1029, 347, 298, 70, 15},  {1007, 417, 298, 100, 15},
         {1001, 7, 7, 511, 280},
     }}},
    {523,
     400,
     "odd, c = 0: right values end 6 px from the edge",
     {{
         {1, 7, 373, 75, 20},       {3, 89, 373, 75, 20},      {4, 171, 373, 75, 20},
         {1017, 253, 373, 75, 20},  {2, 441, 373, 75, 20},     {1032, 7, 348, 70, 15},
         {1009, 77, 348, 100, 15},  {1033, 177, 348, 70, 15},  {1020, 247, 348, 100, 15},
         {1034, 347, 348, 70, 15},  {1012, 417, 348, 100, 15}, {1030, 7, 323, 70, 15},
         {1010, 77, 323, 100, 15},  {1031, 347, 323, 70, 15},  {1014, 417, 323, 100, 15},
         {1027, 7, 298, 70, 15},    {1003, 77, 298, 100, 15},  {1028, 177, 298, 70, 15},
         {1019, 247, 298, 100, 15}, {1029, 347, 298, 70, 15},  {1007, 417, 298, 100, 15},
         {1001, 7, 7, 509, 280},
     }}},
    {521,
     300,
     "c = -1 (toward zero), not -2",
     {{
         {1, 7, 273, 75, 20},       {3, 89, 273, 75, 20},      {4, 171, 273, 75, 20},
         {1017, 253, 273, 75, 20},  {2, 439, 273, 75, 20},     {1032, 7, 248, 70, 15},
         {1009, 77, 248, 100, 15},  {1033, 176, 248, 70, 15},  {1020, 246, 248, 100, 15},
         {1034, 345, 248, 70, 15},  {1012, 415, 248, 100, 15}, {1030, 7, 223, 70, 15},
         {1010, 77, 223, 100, 15},  {1031, 345, 223, 70, 15},  {1014, 415, 223, 100, 15},
         {1027, 7, 198, 70, 15},    {1003, 77, 198, 100, 15},  {1028, 176, 198, 70, 15},
         {1019, 246, 198, 100, 15}, {1029, 345, 198, 70, 15},  {1007, 415, 198, 100, 15},
         {1001, 7, 7, 507, 180},
     }}},
    {0,
     0,
     "minimised: negative sizes",
     {{
         {1, 7, -27, 75, 20},        {3, 89, -27, 75, 20},       {4, 171, -27, 75, 20},
         {1017, 253, -27, 75, 20},   {2, -82, -27, 75, 20},      {1032, 7, -52, 70, 15},
         {1009, 77, -52, 100, 15},   {1033, -85, -52, 70, 15},   {1020, -15, -52, 100, 15},
         {1034, -177, -52, 70, 15},  {1012, -107, -52, 100, 15}, {1030, 7, -77, 70, 15},
         {1010, 77, -77, 100, 15},   {1031, -177, -77, 70, 15},  {1014, -107, -77, 100, 15},
         {1027, 7, -102, 70, 15},    {1003, 77, -102, 100, 15},  {1028, -85, -102, 70, 15},
         {1019, -15, -102, 100, 15}, {1029, -177, -102, 70, 15}, {1007, -107, -102, 100, 15},
         {1001, 7, 7, -14, -120},
     }}},
};

// The layout function keeps negative sizes, but a widget is expected to end up at zero instead. At
// client size 0 x 0 the list's -14 by -120 becomes 0 by 0, while negative positions stay as they
// are.
QRect Clamped(const ControlRect& r) { return QRect(r.x, r.y, std::max(r.width, 0), std::max(r.height, 0)); }

}  // namespace

// The first two slots check the pure arithmetic of MainWindowLayout without a window, and the
// third the font units behind the dialog's own size. The last three build a fresh CFuelLogDlg each
// and compare real widget geometry with the same numbers, so a change to the layout rule has to be
// carried into kCases and into the literals of the later slots.
class MainWindowLayoutTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // Entries are compared by index, so a rectangle that is right but returned in another position
  // fails too.
  void rectanglesForEachClientSize() {
    for (const SizeCase& c : kCases) {
      const auto got = MainWindowLayout(c.cx, c.cy);
      for (int i = 0; i < kMainControlCount; ++i)
        QVERIFY2(got[i] == c.rects[i], qPrintable(QStringLiteral("%1 (%2 x %3): entry %4, control %5")
                                                      .arg(QString::fromUtf8(c.what))
                                                      .arg(c.cx)
                                                      .arg(c.cy)
                                                      .arg(i + 1)
                                                      .arg(c.rects[i].id)));
    }
  }

  // Truncating c loses the odd pixel, and the gap at the right edge takes it up. At cx = 525, c =
  // 1 / 2 = 0, so the label still spans 417 to 517 and leaves 8; at 521, c = -1 puts it at 415 to
  // 515 and leaves 6.
  void rightColumnEndsAtTheMargin() {
    // The right value labels end at cx - 7 for even widths, cx - 8 / cx - 6 for odd ones.
    const struct {
      const char* name;
      int cx, gap;
    } cases[] = {{"even width", 524, 7},
                 {"another even width", 800, 7},
                 {"odd width, margin one pixel wider", 525, 8},
                 {"another odd width, margin wider", 801, 8},
                 {"odd width, margin one pixel narrower", 523, 6},
                 {"another odd width, margin narrower", 521, 6},
                 {"narrower than the controls need", 400, 7}};
    for (const auto& c : cases) {
      const auto rects = MainWindowLayout(c.cx, 300);
      for (const ControlRect& r : rects)
        if (r.id == IDC_VAL_COST_PER_KM || r.id == IDC_VAL_AVG_CONSUMPTION ||
            r.id == IDC_VAL_DAILY_DISTANCE) {
          const int gap = c.cx - (r.x + r.width);
          QVERIFY2(gap == c.gap,
                   qPrintable(QStringLiteral("%1: gap %2").arg(QString::fromUtf8(c.name)).arg(gap)));
        }
    }
  }

  void dialogUnitsFromTheDialogFont() {
    // The Song/Ming font install-deps brings, or SimSun where it is installed.
    const QString family = QFontInfo(DialogFont()).family();
    // QFontInfo reports the family that was really matched, not the one asked for, so a silent
    // fallback to another font fails here.
    QVERIFY2(family.contains(QStringLiteral("UMing")) || family.contains(QStringLiteral("SimSun")) ||
                 family == QStringLiteral("宋体"),
             qPrintable(family));
    const DialogBaseUnits units = BaseUnitsOf(DialogFont());
    // Ranges, not exact values, because the average character size depends on which of the
    // accepted fonts is installed.
    QVERIFY(units.cx >= 4 && units.cx <= 9);
    QVERIFY(units.cy >= 10 && units.cy <= 18);
    // Rounded half away from zero, like the system's MulDiv.
    const struct {
      const char* name;
      int a, b, c, result;
    } cases[] = {{"a half rounds up", 3, 6, 4, 5},
                 {"a negative half rounds down", -3, 6, 4, -5},
                 {"half of a dialog unit", 5, 12, 8, 8},
                 {"a large product's half", 283, 12, 8, 425},
                 {"below the half rounds down", 7, 7, 4, 12},
                 {"division by zero gives -1", 1, 1, 0, -1}};
    // Traced through: 3 * 6 / 4 = 4.5 gives 5, -18 / 4 = -4.5 gives -5, 283 * 12 / 8 = 424.5 gives
    // 425, and 49 / 4 = 12.25 gives 12. Plain integer division would give 4, -4 and 424 for the
    // first three.
    for (const auto& c : cases) {
      const int got = MulDiv(c.a, c.b, c.c);
      QVERIFY2(got == c.result, qPrintable(QStringLiteral("%1: %2").arg(QString::fromUtf8(c.name)).arg(got)));
    }
    // Rectangles convert their corners, so that neighbours stay adjacent.
    const DialogBaseUnits six{6, 12};
    // With fixed units the result doesn't depend on the installed font. The left edge is 7 * 6 / 4
    // = 10.5, rounded to 11, and the right edge 57 * 6 / 4 = 85.5, rounded to 86, so the width is
    // 75. A control starting at unit 57 would also begin at pixel 86, leaving neither gap nor
    // overlap.
    QCOMPARE(DluToPixels(7, 262, 50, 14, six), QRect(11, 393, 75, 21));
    QCOMPARE(DluToPixels(64, 262, 50, 14, six), QRect(96, 393, 75, 21));
  }

  void widgetsTakeTheRectanglesOnEverySizeEvent() {
    // Declared before the dialog on purpose: locals are destroyed in reverse order, so the
    // directory outlives the dialog that works in it.
    test::TempStartDir dir;
    CFuelLogDlg dlg;
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    for (const SizeCase& c : kCases) {
      // The event is sent by hand and the window itself keeps its size, so the layout has to use
      // the size carried by the event, not the dialog's current one. This also allows 0 x 0
      // without a window manager taking part.
      QResizeEvent event(QSize(c.cx, c.cy), dlg.size());
      QCoreApplication::sendEvent(&dlg, &event);
      for (const ControlRect& r : c.rects) {
        QWidget* control = Control<QWidget>(&dlg, r.id);
        QVERIFY(control);
        QCOMPARE(control->geometry(), Clamped(r));
      }
    }
    // A real resize (maximise, restore) lays out from the new client size.
    dlg.resize(700, 500);
    // A real resize may arrive through the event loop, hence the retrying compare. It waits for
    // the list only; the plain compares below rely on the same pass having placed the other
    // controls. Here c = (700 - 524) / 2 = 88, which moves the middle column from 247 to 335.
    QTRY_COMPARE(Control<QTableView>(&dlg, IDC_LIST)->geometry(), QRect(7, 7, 686, 380));
    QCOMPARE(Control<QPushButton>(&dlg, IDC_EXIT)->geometry(), QRect(618, 473, 75, 20));
    QCOMPARE(Control<QLabel>(&dlg, IDC_VAL_DAYS)->geometry(), QRect(88 + 247, 398, 100, 15));
    dlg.reject();
  }

  // The constructor alone creates no child widgets; they appear with show() or OnInitDialog(). A
  // size event can come before that, so both the event path and a direct OnSize call must cope
  // with missing controls and must not create them.
  void sizeEventsBeforeTheControlsExistAreIgnored() {
    test::TempStartDir dir;
    CFuelLogDlg dlg;
    QResizeEvent event(QSize(600, 400), QSize(0, 0));
    QCoreApplication::sendEvent(&dlg, &event);
    dlg.OnSize(0, 0);
    QVERIFY(Control<QTableView>(&dlg, IDC_LIST) == nullptr);
    QVERIFY(dlg.findChildren<QWidget*>().isEmpty());
  }

  void opensCentredAtTheTemplateSizePlusOnePixel() {
    test::TempStartDir dir;
    CFuelLogDlg dlg;
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    // The expected size is derived from the current font's units. With units of 6 by 12, for
    // instance, 434 x 283 dialog units become 651 x 425 pixels, and the window would be 652 x 426.
    const QSize templateSize = DluToPixels(0, 0, 434, 283, BaseUnitsOf(DialogFont())).size();
    QCOMPARE(dlg.size(), templateSize + QSize(1, 1));
    // The first layout pass ran with that size.
    QCOMPARE(Control<QTableView>(&dlg, IDC_LIST)->geometry(), QRect(7, 7, dlg.width() - 14, dlg.height() - 120));
    const QRect screen = dlg.screen()->availableGeometry();
    // One pixel of tolerance, because the centre is an integer and can't match exactly when window
    // and screen sizes differ in parity. The frame counts as part of the window.
    QVERIFY(qAbs(dlg.frameGeometry().center().x() - screen.center().x()) <= 1);
    QVERIFY(qAbs(dlg.frameGeometry().center().y() - screen.center().y()) <= 1);
    dlg.reject();
  }
};

// The Q_OBJECT class is defined in a .cpp file, so its moc output has to be included here, after
// the class definition.
KELVO_GUI_TEST(MainWindowLayoutTest)
#include "main_window_layout_test.moc"
