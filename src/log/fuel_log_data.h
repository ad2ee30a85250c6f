#pragma once
// The data half of the main dialog: the records, the totals and the
// operations on them. CFuelLogDlg derives from it and adds the window half.
#include <cstdint>
#include <string>

#include "log/refuel_record.h"

namespace kelvo {

class FuelLogData {
 public:
  // Stores a copy of rec at the upper bound of its date; returns its index.
  int InsertRecord(const RefuelRecord& rec);
  // Removes the record at index k.
  void RemoveAt(int k);

  // g_startDir + "/zav.dat". No messages; the caller recalculates.
  void LoadLog();
  void SaveLog();

  // Distances, full-tank estimates and the four totals.
  void Recalculate();

  // True when "zav.dat" existed at start but could not be read to its end:
  // SaveLog then leaves it alone so that its records are not lost.
  bool LogUnreadable() const { return m_logUnreadable; }

  CRecordArray m_records;
  std::uint32_t m_totalDistance = 0;
  double m_totalVolume = 0.0;
  double m_totalAmount = 0.0;
  std::uint32_t m_days = 0;

 protected:
  bool m_logUnreadable = false;
};

}  // namespace kelvo
