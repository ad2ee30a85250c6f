// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A window says which vehicle it shows: the main window of a named vehicle
// is captioned "<name> - Kelvo", its chart window "油耗图表 - <name> - Kelvo".
// A start folder that is no named vehicle keeps the plain captions.
#include <QString>

class QWidget;

namespace kelvo {

// The name of the vehicle whose folder the start folder is, read from the
// list now; empty when it is none.
QString StartFolderVehicleName();

// caption (ending in "Kelvo") with the vehicle's name put before "Kelvo".
QString VehicleCaption(const QString& caption, const QString& vehicle);

// Captions the main window and its chart window after the list as it is now.
void UpdateVehicleCaptions(QWidget& mainWindow);

}  // namespace kelvo
