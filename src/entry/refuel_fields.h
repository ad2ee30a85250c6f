// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The data half of the record entry dialog: one member per field, the
// defaults of a new record, and the conversions to and from a record.
// CRefuelDlg derives from it and adds the window half.
#include <cstdint>
#include <string>

#include "log/record_texts.h"  // the grade and full-flag names
#include "log/refuel_record.h"
#include "platform/local_date.h"
#include "vehicle/units.h"

namespace kelvo {

// The notes template, in the code page.
const std::string& NotesTemplate();  // "路况：" CR LF "空调使用："

// The current time as a record date. A clock beyond the 32-bit range (after
// January 2038) is held at the range's end rather than wrapped to 1901.
Time32 CurrentRecordTime();

class RefuelFields {
 public:
  // A new record: now, "是", 0, "93#无铅汽油", empty texts. The odometer,
  // the volume and the unit price are in units (vehicle/units.h).
  explicit RefuelFields(const Units& units = {});

  // Modify: loads a stored record; the unit price is worked out from it.
  // The odometer and the volume are shown in the units (the volume to the
  // two decimals the field shows).
  void RecordToFields(const RefuelRecord& record);
  // After OK: trims the two texts in place, then stores every field. The
  // odometer and the volume go back to kilometres and litres; one the user
  // left as it was loaded keeps the stored value itself, which the rounding
  // of a conversion there and back could change (40.00 l as 10.57 gal).
  void FieldsToRecord(RefuelRecord& record);

  // The volume the dialog's range checks: a loaded volume left as it was
  // counts as its stored value checked in litres (in range: 0), since the
  // range in the units is rounded down and may be below the shown value.
  double VolumeToCheck(double litreMax) const;

  const Units m_units;

  Time32 m_tmDate;
  int m_nFullIndex = 0;
  std::uint32_t m_uOdometer = 0;
  double m_dAmount = 0.0;
  double m_dVolume = 0.0;
  double m_dUnitPrice = 0.0;
  int m_nFuelType = 1;
  std::string m_strStation;
  std::string m_strNotes;  // line breaks CR LF

 private:
  bool m_loaded = false;  // a stored record was loaded
  std::uint32_t m_loadedOdometer = 0;
  double m_loadedVolume = 0.0;
  std::uint32_t m_shownOdometer = 0;
  double m_shownVolume = 0.0;
};

}  // namespace kelvo
