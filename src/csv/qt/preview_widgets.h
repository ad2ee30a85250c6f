// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The parts every preview of records to add is made of (the import's, a
// conflict copy's): plain wrapped labels and read-only row lists.
#include <QString>
#include <initializer_list>

class QAbstractItemModel;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QTableView;
class QWidget;

namespace kelvo {

// A label that shows text as it is (no rich text), wrapped.
QLabel* PreviewLabel(const QString& text, QWidget* parent);
// A read-only list of whole rows over model, named name for tests.
QTableView* PreviewListView(QAbstractItemModel* model, const char* name, QWidget* parent);
// The row of buttons under a preview, at the right, in the order given on
// every desktop (a QDialogButtonBox orders them by the desktop's rules: on
// GNOME the one that cancels comes first).
QHBoxLayout* PreviewButtonRow(std::initializer_list<QPushButton*> buttons);

}  // namespace kelvo
