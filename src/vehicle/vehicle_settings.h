// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A vehicle's settings: its units and its currency. They live in a small
// file beside the log's real file, named after it ("zav.dat.kelvo-units"),
// so that a synced folder carries them and two logs in one folder each have
// their own. A log without that file is metric in 元, and the file is only
// written when the user changes a setting.
#include <string>

#include "vehicle/units.h"

namespace kelvo {

struct VehicleSettings {
  Units units;
  std::string currency;  // the symbol or code shown with money, code page; "元" by default
  // The record dialog's largest amount and largest unit price (per the
  // vehicle's volume unit), in the currency.
  double largestAmount = 500.0;
  double largestUnitPrice = 100.0;

  VehicleSettings();
  bool operator==(const VehicleSettings&) const = default;
  bool HasDefaultCurrency() const;  // 元 with its bounds
  bool IsDefault() const { return *this == VehicleSettings(); }
};

// The bounds a currency's largest amount and unit price may be set to.
inline constexpr double kLargestAmountLimit = 100000000.0;
inline constexpr double kLargestUnitPriceLimit = 1000000.0;
// The longest currency text, in characters.
inline constexpr int kCurrencyMaxChars = 8;

// Whether text (code page) may be a currency: 1 to 8 characters, no
// control character, no '%' and no blank at either end.
bool IsValidCurrency(const std::string& text);

// The settings file of the log whose real file is realLogPath.
std::string VehicleSettingsPath(const std::string& realLogPath);

struct VehicleSettingsRead {
  VehicleSettings settings;  // the defaults unless the file was read
  bool unreadable = false;   // a file is there but could not be read or understood
  std::string reason;        // why, code page, for a box
};

// A missing file gives the defaults, and is no error.
VehicleSettingsRead ReadVehicleSettings(const std::string& path);
// Replaces the file whole (platform/file_replace.h). On failure false with a
// reason (code page).
bool WriteVehicleSettings(const std::string& path, const VehicleSettings& settings, std::string& reason);

// The file's text, and back; false when a line is not understood.
std::string VehicleSettingsText(const VehicleSettings& settings);
bool ParseVehicleSettings(std::string_view text, VehicleSettings& settings);

}  // namespace kelvo
