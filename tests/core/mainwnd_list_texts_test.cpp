// Cell texts of the record list.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "mainwnd/list_texts.h"
#include "platform/codepage.h"

namespace kelvo {
namespace {

class ScopedTimeZone {
 public:
  explicit ScopedTimeZone(const char* tz) {
    if (const char* old = std::getenv("TZ")) m_old = old, m_had = true;
    setenv("TZ", tz, 1);
    tzset();
  }
  ~ScopedTimeZone() {
    if (m_had)
      setenv("TZ", m_old.c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }

 private:
  std::string m_old;
  bool m_had = false;
};

std::vector<std::string> Cells(const RefuelRecord& record, int row) {
  std::vector<std::string> cells;
  for (int column = 0; column < kListColumnCount; ++column)
    cells.push_back(CodePageToUtf8(ListCellText(record, row, column)));
  return cells;
}

RefuelRecord Record(Time32 date, std::uint32_t odometer, std::int32_t distance, double volume, int fuelType,
                    double amount, int full, double consumption, const std::string& station) {
  RefuelRecord r;
  r.m_date = date;
  r.m_odometer = odometer;
  r.m_distance = distance;
  r.m_volume = volume;
  r.m_fuelType = fuelType;
  r.m_amount = amount;
  r.m_full = full;
  r.m_consumption = consumption;
  r.m_station = station;
  r.m_notes = "not shown";
  return r;
}

TEST(MainwndListTexts, CellsByTheColumnRules) {
  ScopedTimeZone tz("Asia/Shanghai");
  const Time32 oct5 = 1728057600;  // 2024-10-05 00:00 in Shanghai (UTC+8)
  const std::string sinopec = Utf8ToCodePage("中石化北四环站");
  struct Case {
    RefuelRecord record;
    int row;
    std::vector<std::string> cells;
  } cases[] = {
      // The first record: distance unknown, no estimate.
      {Record(oct5, 12000, 0, 40.5, 1, 301.32, 1, -1.0, sinopec),
       0,
       {"1", "2024年10月05日", "12000公里", "未知", "40.50升", "93#无铅汽油", "301.32元", "是", "不可计算",
        "中石化北四环站"}},
      // A reading below the previous one, an unknown grade, an estimate of 0.
      {Record(oct5 + 86400 * 31, 11880, -120, 0.005, 3, 2.675, 0, 0.0, ""),
       1,
       {"2", "2024年11月05日", "11880公里", "-120公里", "0.01升", "", "2.67元", "否", "0.00升/百公里", ""}},
      {Record(oct5, 500, 350, 30.0, -1, 210.0, 2, -0.5, "x"),
       99999,
       {"100000", "2024年10月05日", "500公里", "350公里", "30.00升", "", "210.00元", "是", "不可计算", "x"}},
      {Record(oct5, 4294967295u, 7, 1.0, 0, 1.0, 1, 8.456, ""),
       2,
       {"3", "2024年10月05日", "-1公里", "7公里", "1.00升", "90#无铅汽油", "1.00元", "是", "8.46升/百公里",
        ""}},
      {Record(0, 0, 1, 1.0, 2, 1.0, 0, 12.0, ""),
       3,
       {"4", "1970年01月01日", "0公里", "1公里", "1.00升", "97#无铅汽油", "1.00元", "否", "12.00升/百公里",
        ""}},
  };
  for (const Case& c : cases) EXPECT_EQ(Cells(c.record, c.row), c.cells) << "row " << c.row;
}

TEST(MainwndListTexts, StationBytesPassUnchanged) {
  RefuelRecord r;
  r.m_station = std::string("\xFF\xFE\x81 \\", 5);  // do not decode
  EXPECT_EQ(ListCellText(r, 0, 9), r.m_station);
}

TEST(MainwndListTexts, ColumnsHaveTheirHeadingsAlignmentsAndWidths) {
  std::vector<std::string> headings;
  int total = 0;
  for (const ListColumn& c : kListColumns) {
    headings.push_back(c.heading);
    total += c.width;
    EXPECT_EQ(c.align, &c == &kListColumns.back() ? ColumnAlign::Left : ColumnAlign::Centre) << c.heading;
  }
  EXPECT_EQ(headings, (std::vector<std::string>{"序号", "日期", "里程表读数", "行驶里程", "加油量",
                                                "燃油类型", "金额", "加满", "油耗估算", "加油站"}));
  EXPECT_EQ(kListColumns[0].width, 37);
  EXPECT_EQ(kListColumns[9].width, 200);
  EXPECT_EQ(total, 37 + 100 + 85 + 75 + 55 + 80 + 60 + 37 + 90 + 200);
}

}  // namespace
}  // namespace kelvo
