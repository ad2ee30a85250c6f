// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The parts every preview of records to add is made of (the import's, a
// conflict copy's): plain wrapped labels and read-only row lists.
#include <QString>

class QAbstractItemModel;
class QLabel;
class QTableView;
class QWidget;

namespace kelvo {

// A label that shows text as it is (no rich text), wrapped.
QLabel* PreviewLabel(const QString& text, QWidget* parent);
// A read-only list of whole rows over model, named name for tests.
QTableView* PreviewListView(QAbstractItemModel* model, const char* name, QWidget* parent);

}  // namespace kelvo
