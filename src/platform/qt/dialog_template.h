// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A dialog's controls made from a table, as a dialog template lists them:
// each control's kind, identifier, rectangle in dialog units, style and text.
// The table's order is the tab order. Every control with an identifier gets
// it as its object name, which is how the dialog (and anyone else) finds it.
#include <QRect>
#include <QString>
#include <QWidget>
#include <span>

#include "platform/qt/dialog_units.h"

class QComboBox;

namespace kelvo {

enum class ControlKind {
  kPushButton,
  kStatic,        // a label, plain text
  kEdit,          // a one-line edit field
  kDropDownList,  // a drop-down to pick from, nothing typed
  kCustom,        // made by the row's make function, then placed like the others
};

// Style bits of a row.
enum ControlStyle : unsigned {
  kStyleNone = 0,
  kDefaultButton = 1u << 0,  // a push button: the dialog's default button
  kTextTop = 1u << 1,        // a static: text at the top, not centred in its height
};

struct DialogControl {
  ControlKind kind;
  int id;                       // 0: a static nothing refers to (no object name)
  int x, y, cx, cy;             // dialog units; a drop-down's cy is its height opened
  unsigned style = kStyleNone;  // ControlStyle bits
  const char* text = nullptr;   // source text, marked with QT_TRANSLATE_NOOP
  int buddy = 0;                // a static: the id of the input it labels
  QWidget* (*make)(QWidget* parent) = nullptr;  // kCustom only
  const char* disambiguation = nullptr;         // for one source text with two translations
};

struct DialogTemplate {
  const char* context;  // translation context of the texts: the dialog's class name
  int cx, cy;           // client area, dialog units
  bool fixedSize;       // false: the user may resize it
  std::span<const DialogControl> controls;
};

// Gives dialog the dialog font, makes the template's controls in table order,
// sets each static's buddy and sizes the dialog. Returns the base units used.
DialogBaseUnits CreateDialogControls(QWidget& dialog, const DialogTemplate& dlgTemplate);

// The object name of the control with that identifier.
QString ControlName(int id);

// dialog's control with that identifier; null when it has none of that type.
template <class W>
W* DialogItem(const QWidget& dialog, int id) {
  return dialog.findChild<W*>(ControlName(id), Qt::FindDirectChildrenOnly);
}

// A drop-down at rect (pixels, with the list opened): it shows its closed
// height, and its list as many items as fit in the opened height.
void PlaceDropDown(QComboBox& combo, const QRect& rect);

}  // namespace kelvo
