// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The record dialog's fields, reached and typed into as a user does.
#include <QString>

#include "entry/qt/refuel_dlg.h"
#include "support/controls.h"
#include "support/text_literals.h"

class QComboBox;
class QLineEdit;
class QPlainTextEdit;

namespace kelvo::test {

// Replaces a field's text by typing, as a user does after selecting it.
void Type(QLineEdit* edit, const QString& text);

void ClickOk(CRefuelDlg& dlg);

QPlainTextEdit* NotesOf(CRefuelDlg& dlg);

}  // namespace kelvo::test
