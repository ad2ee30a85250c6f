// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "csv/import_guess.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include "csv/import_choices.h"
#include "csv/import_layout.h"
#include "csv/import_values.h"
#include "platform/bytestring.h"
#include "platform/codepage.h"
#include "platform/window_text.h"

namespace kelvo {

namespace {

using M = ColumnMeaning;

constexpr size_t kSampleRows = 2000;  // the first rows: enough to decide, cheap on any file

// What a column's sampled values are.
struct Values {
  std::vector<std::optional<double>> numbers;  // per sampled row
  int nonBlank = 0, numeric = 0, integers = 0, dates = 0, datesWithTime = 0;
  double min = 0, max = 0;
  std::vector<std::string> distinct;  // up to three, trimmed
  bool flags = false;                 // two values, a yes and a no

  bool Numeric() const { return nonBlank > 0 && numeric * 10 >= nonBlank * 9; }
  bool Integers(double low, double high) const {
    return nonBlank > 0 && integers == nonBlank && min >= low && max <= high;
  }
};

double MedianOf(std::vector<double> v) {
  if (v.empty()) return 0.0;
  const size_t mid = v.size() / 2;
  std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(mid), v.end());
  return v[mid];
}

// Standard deviation over mean; large when there is nothing to measure.
double Spread(const std::vector<double>& v) {
  if (v.size() < 2) return 1e9;
  double sum = 0.0, squares = 0.0;
  for (const double x : v) sum += x;
  const double mean = sum / static_cast<double>(v.size());
  if (mean <= 0.0) return 1e9;
  for (const double x : v) squares += (x - mean) * (x - mean);
  return std::sqrt(squares / static_cast<double>(v.size())) / mean;
}

bool HasDate(const ImportChoices& c) {
  return ColumnOf(c, M::kDate) >= 0 || ColumnOf(c, M::kDateTime) >= 0 ||
         (ColumnOf(c, M::kDay) >= 0 && ColumnOf(c, M::kMonth) >= 0 && ColumnOf(c, M::kYear) >= 0);
}

class Guesser {
 public:
  explicit Guesser(ImportSource& source) : m_source(source), m_c(source.guess), m_rows(source.rows) {
    const size_t n = m_sampled = std::min(m_rows.rows.size(), kSampleRows);
    m_values.resize(m_c.meanings.size());
    for (size_t c = 0; c < m_values.size(); ++c) Read(static_cast<int>(c), n);
  }

  void Run() {
    Dates();
    SplitDate();
    Flags();
    Order();
    Odometer();
    Trip();
    VolumeAndMoney();
  }

 private:
  bool Open(size_t c) const {
    return m_c.meanings[c] == M::kIgnored && !m_source.columns[c].named && m_source.columns[c].guessReason.empty();
  }
  bool Taken(M m) const { return ColumnOf(m_c, m) >= 0; }
  void Guess(size_t c, M m, const std::string& reason) {
    if (m != M::kIgnored && Taken(m)) return;
    m_c.meanings[c] = m;
    m_source.columns[c].guessReason = reason;
  }

  void Read(int c, size_t n) {
    Values& v = m_values[static_cast<size_t>(c)];
    const DecimalMark mark = m_source.columns[static_cast<size_t>(c)].decimalMark.value_or(m_source.locale.decimalMark);
    v.numbers.resize(n);
    bool first = true;
    for (size_t i = 0; i < n; ++i) {
      const std::string_view f = Trimmed(m_rows.Field(m_rows.rows[i], c));
      if (f.empty()) continue;
      ++v.nonBlank;
      if (v.distinct.size() <= 2 && std::find(v.distinct.begin(), v.distinct.end(), f) == v.distinct.end())
        v.distinct.emplace_back(f);
      if (const std::optional<double> x = ParseImportNumber(f, mark)) {
        v.numbers[i] = x;
        ++v.numeric;
        if (*x == std::floor(*x)) ++v.integers;
        v.min = first ? *x : std::min(v.min, *x);
        v.max = first ? *x : std::max(v.max, *x);
        first = false;
        continue;
      }
      DateParts parts;
      if (ReadDateParts(f, DateOrder::kDayMonth, parts) || ReadDateParts(f, DateOrder::kMonthDay, parts)) {
        ++v.dates;
        if (f.find(':') != std::string_view::npos) ++v.datesWithTime;
      }
    }
    if (v.distinct.size() == 2) {
      const std::optional<bool> a = ParseImportFlag(v.distinct[0]), b = ParseImportFlag(v.distinct[1]);
      v.flags = a && b && *a != *b;
    }
  }

  // A column of dates; a "time" column holding dates holds the date too.
  void Dates() {
    if (HasDate(m_c)) return;
    for (size_t c = 0; c < m_values.size(); ++c) {
      const Values& v = m_values[c];
      const bool time = m_c.meanings[c] == M::kTime;
      if ((!Open(c) && !time) || v.nonBlank == 0 || v.dates * 10 < v.nonBlank * 9) continue;
      const bool withTime = v.datesWithTime * 2 >= v.dates;
      if (time) m_c.meanings[c] = M::kIgnored;
      Guess(c, withTime ? M::kDateTime : M::kDate,
            withTime ? WindowText("CImportPreviewDlg", "这一栏的值是日期和时间")
                     : WindowText("CImportPreviewDlg", "这一栏的值是日期"));
      return;
    }
  }

  // Day, month and year in columns side by side, perhaps hour and minute after.
  void SplitDate() {
    if (HasDate(m_c)) return;
    const size_t n = m_values.size();
    auto part = [&](size_t c, M m) { return Open(c) || m_c.meanings[c] == m; };
    for (size_t i = 0; i + 2 < n; ++i) {
      size_t year = n;
      for (const size_t c : {i, i + 2})
        if (m_values[c].Integers(1970, 2100) && (part(c, M::kYear))) year = c;
      if (year == n) continue;
      const size_t a = year == i ? i + 1 : i, b = year == i ? i + 2 : i + 1;
      if (!m_values[a].Integers(1, 31) || !m_values[b].Integers(1, 31)) continue;
      size_t day = a, month = b;  // day first, or year first (year, month, day)
      if (year == i || m_values[a].max > 31 || (m_values[b].max > 12 && m_values[a].max <= 12)) std::swap(day, month);
      if (year != i && m_values[b].max > 12) {
        day = b;
        month = a;
      } else if (year != i && m_values[a].max <= 12 && m_values[b].max <= 12 &&
                 m_source.locale.dateOrder == DateOrder::kMonthDay) {
        day = b;
        month = a;
      } else if (year != i) {
        day = a;
        month = b;
      }
      if (m_values[month].max > 12 || !part(day, M::kDay) || !part(month, M::kMonth)) continue;
      const std::string reason = WindowText("CImportPreviewDlg", "相邻几栏的值是日、月、年（和时、分），合成一个日期");
      for (const auto& [c, m] : {std::pair{year, M::kYear}, {month, M::kMonth}, {day, M::kDay}})
        if (Open(c)) Guess(c, m, reason);
      const size_t hour = i + 3, minute = i + 4;
      if (hour < n && part(hour, M::kHour) && m_values[hour].Integers(0, 23)) {
        if (Open(hour)) Guess(hour, M::kHour, reason);
        if (minute < n && part(minute, M::kMinute) && m_values[minute].Integers(0, 59) && Open(minute))
          Guess(minute, M::kMinute, reason);
      }
      return;
    }
  }

  // A column of two values, a yes and a no: the full flag, or by its name
  // the partial or the missed one.
  void Flags() {
    for (size_t c = 0; c < m_values.size(); ++c) {
      const Values& v = m_values[c];
      if (!Open(c) || !v.flags) continue;
      const std::string name = FoldedHeaderName(m_rows.utf8 ? m_source.columns[c].header
                                                            : CodePageToUtf8(m_source.columns[c].header));
      auto has = [&](std::initializer_list<const char*> words) {
        for (const char* w : words)
          if (name.find(w) != std::string::npos) return true;
        return false;
      };
      M m = M::kFull;
      if (has({"miss", "漏", "vergessen", "verpasst", "oubli", "perdid", "esquec", "dimentic"})) m = M::kMissed;
      else if (has({"partial", "teil", "未加满", "partiel", "parzial", "parcial"})) m = M::kPartial;
      if (m == M::kFull && (Taken(M::kFull) || Taken(M::kPartial))) continue;
      Guess(c, m,
            FillArgs(WindowText("CImportPreviewDlg", "这一栏只有两个值：%1和%2"),
                     {ToCodePage(v.distinct[0]), ToCodePage(v.distinct[1])}));
    }
  }

  std::string ToCodePage(const std::string& field) const {
    return m_rows.utf8 ? Utf8ToCodePage(field) : field;
  }

  // The sampled rows in date order (file order where there is no date).
  void Order() {
    m_order.resize(m_sampled);
    std::iota(m_order.begin(), m_order.end(), size_t{0});
    int date = ColumnOf(m_c, M::kDateTime);
    if (date < 0) date = ColumnOf(m_c, M::kDate);
    const int year = ColumnOf(m_c, M::kYear), month = ColumnOf(m_c, M::kMonth), day = ColumnOf(m_c, M::kDay);
    std::vector<std::int64_t>& keys = m_keys;
    keys.assign(m_order.size(), -1);
    bool any = false;
    for (size_t i = 0; i < m_order.size(); ++i) {
      DateParts p;
      const ImportRows::Row& row = m_rows.rows[i];
      if (date >= 0) {
        if (!ReadDateParts(m_rows.Field(row, date), m_source.locale.dateOrder, p)) continue;
      } else if (year >= 0 && month >= 0 && day >= 0) {
        const auto y = m_values[static_cast<size_t>(year)].numbers[i];
        const auto mo = m_values[static_cast<size_t>(month)].numbers[i];
        const auto d = m_values[static_cast<size_t>(day)].numbers[i];
        if (!y || !mo || !d) continue;
        p.year = static_cast<int>(*y);
        p.month = static_cast<int>(*mo);
        p.day = static_cast<int>(*d);
      } else {
        keys.clear();  // no dates: the file's order
        return;
      }
      keys[i] = ((((static_cast<std::int64_t>(p.year) * 13 + p.month) * 32 + p.day) * 24 + p.hour) * 60 + p.minute);
      any = true;
    }
    if (!any) {
      keys.clear();
      return;
    }
    // Rows without a readable date tell nothing of the order.
    std::erase_if(m_order, [&](size_t i) { return keys[i] < 0; });
    std::stable_sort(m_order.begin(), m_order.end(), [&](size_t a, size_t b) { return keys[a] < keys[b]; });
  }

  // The column's numbers in date order, blanks left out, with their rows.
  std::vector<std::pair<size_t, double>> InOrder(size_t c) const {
    std::vector<std::pair<size_t, double>> out;
    for (const size_t i : m_order)
      if (m_values[c].numbers[i]) out.emplace_back(i, *m_values[c].numbers[i]);
    return out;
  }

  // Falls on at most one step in twenty; with steep set, its median is also
  // at least twenty times the median step. Nothing when too few values tell.
  std::optional<bool> Rises(size_t c, bool steep) const {
    const auto v = InOrder(c);
    if (v.size() < 4) return std::nullopt;
    size_t falls = 0;
    std::vector<double> steps, values;
    for (size_t i = 0; i < v.size(); ++i) {
      values.push_back(v[i].second);
      // Two fill-ups of one day come in either order.
      if (i == 0 || (!m_keys.empty() && m_keys[v[i].first] == m_keys[v[i - 1].first])) continue;
      steps.push_back(v[i].second - v[i - 1].second);
      if (steps.back() < 0) ++falls;
    }
    if (falls * 20 > steps.size()) return false;
    if (!steep) return true;
    const double step = MedianOf(steps);
    return step > 0 && MedianOf(values) >= 20 * step;
  }

  bool NumericOpen(size_t c) const { return Open(c) && m_values[c].Numeric() && !m_values[c].flags; }

  void Odometer() {
    const int named = ColumnOf(m_c, M::kOdometer);
    if (named >= 0) {
      const size_t c = static_cast<size_t>(named);
      // A name says odometer (or mileage), but the values do not rise with
      // the dates: distances since the fill-up before.
      const std::optional<bool> rises = Rises(c, false);
      if (rises && !*rises && !Taken(M::kTrip)) {
        m_c.meanings[c] = M::kIgnored;
        Guess(c, M::kTrip, WindowText("CImportPreviewDlg", "数值不随日期增加：是每次的行驶里程，不是里程表读数"));
      }
      if (Taken(M::kOdometer)) return;
    }
    size_t best = m_values.size();
    double bestMedian = 0;
    for (size_t c = 0; c < m_values.size(); ++c) {
      if (!NumericOpen(c) || m_values[c].min < 0 || !Rises(c, true).value_or(false)) continue;
      std::vector<double> v;
      for (const auto& [i, x] : InOrder(c)) v.push_back(x);
      const double median = MedianOf(v);
      if (best == m_values.size() || median > bestMedian) {
        best = c;
        bestMedian = median;
      }
    }
    if (best < m_values.size())
      Guess(best, M::kOdometer,
            WindowText("CImportPreviewDlg", "数值随日期增加，且至少是每次增量的20倍：是里程表读数"));
  }

  // Distances whose running sum follows the odometer.
  void Trip() {
    const int odo = ColumnOf(m_c, M::kOdometer);
    if (odo < 0 || Taken(M::kTrip)) return;
    const auto o = InOrder(static_cast<size_t>(odo));
    for (size_t c = 0; c < m_values.size(); ++c) {
      if (!NumericOpen(c)) continue;
      size_t pairs = 0, match = 0;
      for (size_t k = 1; k < o.size(); ++k) {
        const std::optional<double> t = m_values[c].numbers[o[k].first];
        if (!t) continue;
        ++pairs;
        if (std::fabs(*t - (o[k].second - o[k - 1].second)) <= std::max(1.0, 0.02 * *t)) ++match;
      }
      if (pairs >= 2 && match * 5 >= pairs * 4) {
        Guess(c, M::kTrip, WindowText("CImportPreviewDlg", "数值等于相邻两次里程表读数之差：是行驶里程"));
        return;
      }
    }
  }

  // Rows where all three columns hold positive numbers, and those where
  // a = p x v within 1 % (or 0.01).
  bool Product(size_t v, size_t p, size_t a) const {
    size_t rows = 0, match = 0;
    for (size_t i = 0; i < m_sampled; ++i) {
      const auto x = m_values[v].numbers[i], y = m_values[p].numbers[i], z = m_values[a].numbers[i];
      if (!x || !y || !z || *x <= 0 || *y <= 0 || *z <= 0) continue;
      ++rows;
      if (std::fabs(*z - *x * *y) <= std::max(0.01, 0.01 * *z)) ++match;
    }
    return rows > 0 && match * 5 >= rows * 4;
  }

  std::vector<double> Ratios(size_t num, size_t den) const {
    std::vector<double> r;
    for (size_t i = 0; i < m_sampled; ++i) {
      const auto x = m_values[num].numbers[i], y = m_values[den].numbers[i];
      if (x && y && *x > 0 && *y > 0) r.push_back(*x / *y);
    }
    return r;
  }

  std::vector<double> Numbers(size_t c) const {
    std::vector<double> r;
    for (const auto& x : m_values[c].numbers)
      if (x && *x > 0) r.push_back(*x);
    return r;
  }

  void VolumeAndMoney() {
    const size_t n = m_values.size();
    // A column that may take a role: open, or named so.
    auto can = [&](size_t c, M m) {
      if (static_cast<int>(c) == m_source.priceColumn) return false;
      if (m_c.meanings[c] == m) return true;
      return NumericOpen(c) && !Taken(m);
    };
    const std::string product = WindowText("CImportPreviewDlg", "在大多数行中，金额 = 单价 × 加油量");
    for (size_t v = 0; v < n; ++v)
      for (size_t p = 0; p < n; ++p)
        for (size_t a = 0; a < n; ++a) {
          if (v == p || p == a || v == a || !can(v, M::kVolume) || !can(p, M::kUnitPrice) || !can(a, M::kAmount))
            continue;
          if (!Open(v) && !Open(p) && !Open(a)) return;  // every one named
          if (!Product(v, p, a)) continue;
          // Price and volume multiply alike: the price is the one that
          // changes less from row to row.
          if (Open(v) && Open(p) && Spread(Numbers(v)) < Spread(Numbers(p))) std::swap(v, p);
          if (Open(v)) Guess(v, M::kVolume, product);
          if (Open(p)) Guess(p, M::kUnitPrice, product);
          if (Open(a)) Guess(a, M::kAmount, product);
          return;
        }
    // Two of them, no price: an amount over a volume is a steady unit price
    // (above 1 in the currencies of fuel, which tells it from the inverse).
    if (Taken(M::kUnitPrice) || m_source.priceColumn >= 0) return;
    const std::string ratio = WindowText("CImportPreviewDlg", "与另一栏之比几乎不变，像单价一样");
    auto steady = [&](size_t num, size_t den) {
      const std::vector<double> r = Ratios(num, den);
      const double m = MedianOf(r);
      return r.size() >= 3 && Spread(r) < 0.15 && m >= 1 && m <= 20;
    };
    for (size_t v = 0; v < n; ++v)
      for (size_t a = 0; a < n; ++a) {
        if (v == a || !can(v, M::kVolume) || !can(a, M::kAmount) || (!Open(v) && !Open(a))) continue;
        if (!steady(a, v) || Spread(Numbers(v)) < 0.005) continue;
        if (Open(v)) Guess(v, M::kVolume, ratio);
        if (Open(a)) Guess(a, M::kAmount, ratio);
        return;
      }
  }

  ImportSource& m_source;
  ImportChoices& m_c;
  const ImportRows& m_rows;
  std::vector<Values> m_values;
  std::vector<size_t> m_order;
  std::vector<std::int64_t> m_keys;  // each sampled row's date as a number; -1 when it has none
  size_t m_sampled = 0;  // the first rows, whose values are read
};

}  // namespace

void GuessMeaningsFromValues(ImportSource& source) {
  if (source.columns.empty() || source.rows.rows.empty()) return;
  Guesser(source).Run();
}

}  // namespace kelvo
