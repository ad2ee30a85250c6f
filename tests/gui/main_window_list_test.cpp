// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The record list: its columns, the texts of a fixture log, and the row
// operations the record commands use.
#include <QAbstractItemModel>
#include <QFontMetrics>
#include <QHeaderView>
#include <QSignalSpy>
#include <QTableView>
#include <QtTest>

#include "app/fuel_log_dlg.h"
#include "platform/codepage.h"
#include "support/controls.h"
#include "support/gui_test.h"
#include "support/main_window_support.h"
#include "support/table_texts.h"

using namespace kelvo;
using test::Control;
using test::RowTexts;

namespace {

// Midnight in Shanghai is 16:00 UTC of the day before, so the dates expected below hold only when
// times are shown in that zone.
const long kOct5 = 1728057600;  // 2024-10-05 00:00 in Shanghai

// Odd values: a zero estimate, unknown grades, a reading that goes down, one
// that repeats, and a station name that does not decode.
std::string FixtureLog() {
  // The arguments are time, odometer, volume, fuel grade, amount, full flag and station. Grades 1
  // and 2 have names, while 3 and -1 show an empty cell. The station is converted to the code page
  // because the log holds those bytes, not UTF-8. Several tests depend on these exact readings, so
  // changing one shifts the expected distances and estimates.
  return test::LogLine(kOct5, 12000, "40.50", 1, "301.32", 1, Utf8ToCodePage("中石化北四环站")) +
         test::LogLine(kOct5 + 86400, 12350, "0.00", 3, "0.00", 1) +
         test::LogLine(kOct5 + 2 * 86400, 12230, "30.00", -1, "210.00", 0, "A\xFF") +
         test::LogLine(kOct5 + 3 * 86400, 12230, "20.00", 2, "150.00", 1);
}

QStringList TextList(std::initializer_list<const char*> utf8) {
  QStringList out;
  for (const char* s : utf8) out << QString::fromUtf8(s);
  return out;
}

}  // namespace

// The dialog's m_records holds the data and the table model shows it, so the tests change the
// records first, then tell the list, then refresh what depends on neighbouring records. Tests of
// content only call OnInitDialog() directly, which creates and fills the controls without showing
// a window; the add and delete test shows it.
class MainWindowListTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void columnsAndListBehaviour() {
    test::TempStartDir dir;
    CFuelLogDlg dlg;
    dlg.OnInitDialog();
    QTableView* list = Control<QTableView>(&dlg, IDC_LIST);
    QAbstractItemModel* model = list->model();
    QCOMPARE(model->rowCount(), 0);  // no log: an empty list with its headings
    const struct {
      const char* heading;
      Qt::Alignment align;
      int width;
    } columns[] = {{"序号", Qt::AlignHCenter, 37},       {"日期", Qt::AlignHCenter, 100},
                   {"里程表读数", Qt::AlignHCenter, 85}, {"行驶里程", Qt::AlignHCenter, 75},
                   {"加油量", Qt::AlignHCenter, 55},     {"燃油类型", Qt::AlignHCenter, 80},
                   {"金额", Qt::AlignHCenter, 60},       {"加满", Qt::AlignHCenter, 37},
                   {"油耗估算", Qt::AlignHCenter, 90},   {"加油站", Qt::AlignLeft, 200}};
    QCOMPARE(model->columnCount(), 10);
    for (int c = 0; c < 10; ++c) {
      QCOMPARE(model->headerData(c, Qt::Horizontal).toString(), QString::fromUtf8(columns[c].heading));
      QCOMPARE(list->columnWidth(c), columns[c].width);
      // The role's value may also carry a vertical flag, so only the horizontal part is compared.
      const auto align = model->headerData(c, Qt::Horizontal, Qt::TextAlignmentRole).value<Qt::Alignment>();
      QCOMPARE(align & Qt::AlignHorizontal_Mask, columns[c].align);
    }
    QVERIFY(!list->verticalHeader()->isVisible());
    QVERIFY(!list->horizontalHeader()->sectionsClickable());
    // The headings are measured in the font they are painted in, not bold:
    // the header stays as tall as Qt's own, each section fits its heading.
    QHeaderView plain(Qt::Horizontal);
    // A stock header with the same font and model serves as the yardstick, which keeps the check
    // independent of style and platform metrics.
    plain.setFont(list->horizontalHeader()->font());
    plain.setModel(model);
    QCOMPARE(list->horizontalHeader()->sizeHint().height(), plain.sizeHint().height());
    const QFontMetrics metrics(list->horizontalHeader()->font());
    for (int c = 0; c < 10; ++c) {
      const int heading = metrics.horizontalAdvance(QString::fromUtf8(columns[c].heading));
      // Both bounds matter: the hint must leave room around the heading text, yet not exceed what
      // Qt's own header asks for.
      QVERIFY(list->horizontalHeader()->sectionSizeHint(c) > heading);
      QVERIFY(list->horizontalHeader()->sectionSizeHint(c) <= plain.sectionSizeHint(c));
    }
    QVERIFY(!list->isSortingEnabled());
    QCOMPARE(list->selectionBehavior(), QAbstractItemView::SelectRows);
    QCOMPARE(list->selectionMode(), QAbstractItemView::SingleSelection);
    QCOMPARE(list->editTriggers(), QAbstractItemView::NoEditTriggers);
    // With this off, Tab leaves the table for the next control instead of stepping from cell to
    // cell.
    QVERIFY(!list->tabKeyNavigation());
    QCOMPARE(list->focusPolicy(), Qt::StrongFocus);
  }

  void fixtureLogShowsEveryCellByTheRules() {
    test::TempStartDir dir;
    dir.WriteLog(FixtureLog());
    CFuelLogDlg dlg;
    dlg.OnInitDialog();
    const QTableView* list = Control<QTableView>(&dlg, IDC_LIST);
    const QAbstractItemModel* model = list->model();
    QCOMPARE(model->rowCount(), 4);
    // A distance is the reading minus the one before: 12350 - 12000 = 350, then 12230 - 12350 =
    // -120. The first row and a repeated reading show as unknown. An estimate uses the next
    // record's volume over the distance to it, so row 1 gets 0.00 l over 350 km = 0.00, row 2
    // can't be computed because the next reading is lower, and the last row has no successor. The
    // bytes EF BF BD are U+FFFD, the replacement character for the undecodable byte.
    const QStringList expected[] = {
        TextList({"1", "2024年10月05日", "12000公里", "未知", "40.50升", "93#无铅汽油", "301.32元", "是",
                  "0.00升/百公里", "中石化北四环站"}),
        TextList(
            {"2", "2024年10月06日", "12350公里", "350公里", "0.00升", "", "0.00元", "是", "不可计算", ""}),
        TextList({"3", "2024年10月07日", "12230公里", "-120公里", "30.00升", "", "210.00元", "否", "不可计算",
                  "A\xEF\xBF\xBD"}),
        TextList({"4", "2024年10月08日", "12230公里", "未知", "20.00升", "97#无铅汽油", "150.00元", "是",
                  "不可计算", ""}),
    };
    for (int row = 0; row < 4; ++row) QCOMPARE(RowTexts(list, row), expected[row]);
    const auto align = model->data(model->index(0, 9), Qt::TextAlignmentRole).value<Qt::Alignment>();
    QCOMPARE(align & Qt::AlignHorizontal_Mask, Qt::AlignLeft);

    // The undecodable station keeps its bytes in the file.
    dlg.reject();
    // The tabs on both sides pin the whole field, so extra or replaced bytes in the station name
    // would not match.
    QVERIFY(dir.ReadLog().find("\tA\xFF\t") != std::string::npos);
  }

  void rowsFollowTheRecordsThroughAddAndDelete() {
    test::TempStartDir dir;
    dir.WriteLog(FixtureLog());
    CFuelLogDlg dlg;
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    const QTableView* list = Control<QTableView>(&dlg, IDC_LIST);
    const QAbstractItemModel* model = list->model();
    Control<QTableView>(&dlg, IDC_LIST)->selectRow(2);
    QCOMPARE(dlg.SelectedRow(), 2);

    // Add, as the command does it: a record between the first two.
    RefuelRecord added;
    // One hour after the first record and before the second, which is why InsertRecord must return
    // 1.
    added.m_date = Time32(kOct5 + 3600);
    added.m_odometer = 12100;
    added.m_volume = 10.0;
    added.m_full = 1;
    const int index = dlg.InsertRecord(added);
    QCOMPARE(index, 1);
    dlg.Recalculate();
    dlg.UpdateSummary();
    dlg.InsertListRow(index, added);
    dlg.RefreshComputedColumns();
    QCOMPARE(model->rowCount(), 5);
    QCOMPARE(dlg.SelectedRow(), 3);  // the selected record keeps its selection
    // The new reading splits the old 350 km into 12100 - 12000 = 100 and 12350 - 12100 = 250. Row
    // 1 now has 10.0 l over 100 km = 10.00, and the former 0.00 moves to the new row. Without the
    // refresh, the rows after the insertion would keep their old numbers.
    QStringList numbers, distances, estimates;
    for (int row = 0; row < 5; ++row) {
      numbers << model->data(model->index(row, 0)).toString();
      distances << model->data(model->index(row, 3)).toString();
      estimates << model->data(model->index(row, 8)).toString();
    }
    QCOMPARE(numbers, TextList({"1", "2", "3", "4", "5"}));
    QCOMPARE(distances, TextList({"未知", "100公里", "250公里", "-120公里", "未知"}));
    QCOMPARE(estimates, TextList({"10.00升/百公里", "0.00升/百公里", "不可计算", "不可计算", "不可计算"}));

    // Delete the selected row: the record goes first, then the row.
    const int selected = dlg.SelectedRow();
    dlg.m_records.erase(dlg.m_records.begin() + selected);
    // The model looks at m_records when asked. Between the erase and DeleteListRow it still has
    // five rows for four records, so a repaint at this point must get an empty value and not read
    // past the end.
    QCOMPARE(model->data(model->index(4, 0)), QVariant());  // one row more than records: nothing shown
    dlg.DeleteListRow(selected);
    dlg.Recalculate();
    dlg.UpdateSummary();
    dlg.RefreshComputedColumns();
    QCOMPARE(model->rowCount(), 4);
    // Deleting the selected row leaves nothing selected; the selection doesn't pass to a
    // neighbour.
    QCOMPARE(dlg.SelectedRow(), -1);
    QCOMPARE(RowTexts(list, 3)[0], QStringLiteral("4"));
    QCOMPARE(RowTexts(list, 3)[3], QStringLiteral("-120公里"));  // 12230 after 12350

    // Delete the first: the new first record's distance is unknown.
    dlg.m_records.erase(dlg.m_records.begin());
    dlg.DeleteListRow(0);
    dlg.Recalculate();
    dlg.RefreshComputedColumns();
    QCOMPARE(RowTexts(list, 0).mid(0, 4), TextList({"1", "2024年10月05日", "12100公里", "未知"}));
    // Three rows are left, so index 7 is out of range.
    dlg.DeleteListRow(7);  // no such row: nothing happens
    QCOMPARE(model->rowCount(), 3);
    dlg.hide();
  }

  void refreshRewritesOnlyTheComputedColumnsAtAnySize() {
    test::TempStartDir dir;
    CFuelLogDlg dlg;
    dlg.OnInitDialog();
    for (int n : {10, 100000}) {
      dlg.m_records.assign(std::size_t(n), RefuelRecord{});
      // The largest reading is 99999 * 300 = 29999700, well within 32 bits.
      for (int i = 0; i < n; ++i) dlg.m_records[std::size_t(i)].m_odometer = std::uint32_t(i * 300);
      dlg.Recalculate();
      dlg.FillList();
      QCOMPARE(Control<QTableView>(&dlg, IDC_LIST)->model()->rowCount(), n);
      // Created after FillList, so the spy records only what the refresh emits.
      QSignalSpy changed(Control<QTableView>(&dlg, IDC_LIST)->model(), &QAbstractItemModel::dataChanged);
      dlg.RefreshComputedColumns();
      QList<int> columns;
      for (const QList<QVariant>& signal : changed) {
        const auto top = signal[0].value<QModelIndex>(), bottom = signal[1].value<QModelIndex>();
        QCOMPARE(top.column(), bottom.column());
        QCOMPARE(top.row(), 0);
        QCOMPARE(bottom.row(), n - 1);
        columns << top.column();
      }
      // One signal per computed column, spanning every row: number, distance and estimate. The
      // count stays at three for 10 rows and for 100000, so the refresh doesn't notify the view
      // cell by cell. The extra parentheses keep the macro from splitting the braced list at its
      // commas.
      QCOMPARE(columns, (QList<int>{0, 3, 8}));
      QCOMPARE(RowTexts(Control<QTableView>(&dlg, IDC_LIST), n - 1)[0], QString::number(n));
    }
  }
};

KELVO_GUI_TEST(MainWindowListTest)
#include "main_window_list_test.moc"
