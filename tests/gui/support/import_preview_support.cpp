// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/import_preview_support.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QtTest>

#include "platform/qt/codepage_qt.h"

namespace kelvo::test {

namespace {

// Works a drop-down by key events, with the checks in a function returning void because a failed
// QTest check leaves with a plain return. Choose therefore learns the outcome through ok, which is
// set only after the last check has passed.
void ChooseIn(QComboBox* combo, const QString& item, bool& ok) {
  QVERIFY(combo != nullptr);
  const int target = combo->findText(item);
  QVERIFY2(target >= 0, qPrintable(item));
  combo->setFocus();
  QTest::keyClick(combo, Qt::Key_F4);
  QAbstractItemView* view = combo->view();
  QTRY_VERIFY(view->isVisible());
  // Bounded by the item count, so a list that ignores the keys ends in the failed check below
  // instead of looping forever. From row 0 to row 2 takes two Downs.
  for (int i = 0; i < combo->count() && view->currentIndex().row() != target; ++i)
    QTest::keyClick(view, view->currentIndex().row() < target ? Qt::Key_Down : Qt::Key_Up);
  QCOMPARE(view->currentIndex().row(), target);
  QTest::keyClick(view, Qt::Key_Return);
  QTRY_VERIFY(!view->isVisible());
  ok = true;
}

}  // namespace

bool Choose(QComboBox* combo, const QString& item) {
  bool ok = false;
  ChooseIn(combo, item, ok);
  return ok;
}

QString MeaningText(ColumnMeaning meaning) { return FromCodePage(ColumnMeaningText(meaning)); }

}  // namespace kelvo::test
