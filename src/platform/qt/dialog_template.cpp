// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/qt/dialog_template.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <vector>

namespace kelvo {
namespace {

QWidget* MakeControl(QWidget& dialog, const DialogControl& row, const QString& text) {
  switch (row.kind) {
    case ControlKind::kPushButton: {
      auto* button = new QPushButton(text, &dialog);
      if (row.style & kDefaultButton) button->setDefault(true);
      return button;
    }
    case ControlKind::kStatic: {
      auto* label = new QLabel(text, &dialog);
      label->setTextFormat(Qt::PlainText);
      if (row.style & kTextTop) label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      return label;
    }
    case ControlKind::kEdit:
      return new QLineEdit(&dialog);
    case ControlKind::kDropDownList: {
      auto* combo = new QComboBox(&dialog);
      combo->setInsertPolicy(QComboBox::NoInsert);
      return combo;
    }
    case ControlKind::kCustom:
      return row.make(&dialog);
  }
  return nullptr;
}

}  // namespace

QString ControlName(int id) { return QString::number(id); }

void PlaceDropDown(QComboBox& combo, const QRect& rect) {
  const int closed = combo.sizeHint().height();
  combo.setGeometry(rect.x(), rect.y(), rect.width(), closed);
  const int itemHeight = qMax(1, combo.fontMetrics().height() + 2);
  combo.setMaxVisibleItems(qMax(1, (rect.height() - closed) / itemHeight));
}

DialogBaseUnits CreateDialogControls(QWidget& dialog, const DialogTemplate& dlgTemplate) {
  dialog.setFont(DialogFont());
  const DialogBaseUnits units = BaseUnitsOf(dialog.font());
  std::vector<QWidget*> made;
  made.reserve(dlgTemplate.controls.size());
  for (const DialogControl& row : dlgTemplate.controls) {
    const QString text =
        row.text != nullptr ? QCoreApplication::translate(dlgTemplate.context, row.text, row.disambiguation) : QString();
    QWidget* control = MakeControl(dialog, row, text);
    if (row.id != 0) control->setObjectName(ControlName(row.id));
    if (auto* combo = qobject_cast<QComboBox*>(control)) {
      // A drop-down's width and opened height are converted as sizes, not
      // from its corners: the drop-downs have always been this wide (the two
      // differ by a pixel where x is odd and a unit is 1.5 pixels).
      PlaceDropDown(*combo, QRect(DluToPixelsX(row.x, units), DluToPixelsY(row.y, units),
                                  DluToPixelsX(row.cx, units), DluToPixelsY(row.cy, units)));
    } else {
      control->setGeometry(DluToPixels(row.x, row.y, row.cx, row.cy, units));
    }
    made.push_back(control);
  }
  // Screen readers name an input by the label that is its buddy.
  for (size_t i = 0; i < made.size(); ++i) {
    const DialogControl& row = dlgTemplate.controls[i];
    if (row.kind == ControlKind::kStatic && row.buddy != 0)
      static_cast<QLabel*>(made[i])->setBuddy(DialogItem<QWidget>(dialog, row.buddy));
  }
  const QSize client = DluToPixels(0, 0, dlgTemplate.cx, dlgTemplate.cy, units).size();
  if (dlgTemplate.fixedSize) {
    dialog.setFixedSize(client);
  } else {
    dialog.resize(client);
  }
  return units;
}

}  // namespace kelvo
