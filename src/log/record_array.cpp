// Date-ordered insertion and removal on the record array.
#include <algorithm>

#include "log/fuel_log_data.h"

namespace kelvo {

int FuelLogData::InsertRecord(const RefuelRecord& rec) {
  // Upper bound: a record goes after every record of the same date, so equal
  // dates keep the order in which they arrived.
  auto pos = std::upper_bound(m_records.begin(), m_records.end(), rec.m_date,
                              [](Time32 date, const RefuelRecord& r) { return date < r.m_date; });
  pos = m_records.insert(pos, rec);
  return static_cast<int>(pos - m_records.begin());
}

void FuelLogData::RemoveAt(int k) { m_records.erase(m_records.begin() + k); }

}  // namespace kelvo
