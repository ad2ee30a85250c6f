// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "entry/refuel_fields.h"

#include <algorithm>
#include <limits>

#include "entry/round_to.h"
#include "platform/bytestring.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/numbers.h"

namespace kelvo {

const std::string& NotesTemplate() { return CP("路况：\r\n空调使用："); }

Time32 CurrentRecordTime() {
  const std::int64_t now = CurrentTime();
  return static_cast<Time32>(
      std::clamp<std::int64_t>(now, std::numeric_limits<Time32>::min(), std::numeric_limits<Time32>::max()));
}

RefuelFields::RefuelFields(const Units& units) : m_units(units), m_tmDate(CurrentRecordTime()) {}

void RefuelFields::RecordToFields(const RefuelRecord& record) {
  m_tmDate = record.m_date;
  m_nFullIndex = record.m_full == 0 ? 1 : 0;
  m_uOdometer = WholeOdometerIn(record.m_odometer, m_units.distance);
  m_dAmount = record.m_amount;
  // Litres show as stored; another unit to the field's two decimals.
  m_dVolume = m_units.volume == FuelUnit::kLitre
                  ? record.m_volume
                  : ParseStrtod(FormatFixed2(VolumeIn(record.m_volume, m_units.volume)).c_str());
  m_dUnitPrice = m_dVolume > 1e-6 ? RoundTo(record.m_amount / m_dVolume, 100) : 0.0;
  m_loaded = true;
  m_loadedOdometer = record.m_odometer;
  m_loadedVolume = record.m_volume;
  m_shownOdometer = m_uOdometer;
  m_shownVolume = m_dVolume;
  m_nFuelType = record.m_fuelType;
  m_strStation = record.m_station;
  m_strNotes = record.m_notes.empty() ? NotesTemplate() : record.m_notes;
}

void RefuelFields::FieldsToRecord(RefuelRecord& record) {
  Trim(m_strStation);
  Trim(m_strNotes);
  record.m_date = m_tmDate;
  record.m_full = m_nFullIndex == 0 ? 1 : 0;
  const bool sameOdometer = m_loaded && m_uOdometer == m_shownOdometer;
  const bool sameVolume = m_loaded && m_dVolume == m_shownVolume;
  record.m_odometer = sameOdometer ? m_loadedOdometer : OdometerFrom(m_uOdometer, m_units.distance);
  record.m_volume = sameVolume ? m_loadedVolume : VolumeFrom(m_dVolume, m_units.volume);
  record.m_amount = m_dAmount;
  record.m_fuelType = m_nFuelType;
  record.m_station = m_strStation;
  record.m_notes = m_strNotes == NotesTemplate() ? std::string() : m_strNotes;
}

double RefuelFields::VolumeToCheck(double litreMax) const {
  if (!m_loaded || m_dVolume != m_shownVolume) return m_dVolume;
  return m_loadedVolume >= 0.0 && m_loadedVolume <= litreMax ? 0.0 : m_dVolume;
}

}  // namespace kelvo
