// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The one way the GUI tests reach a control: by its object name under parent,
// which for a dialog template's control is its identifier.
#include <QLatin1StringView>
#include <QObject>
#include <QString>

#include "platform/qt/dialog_template.h"

namespace kelvo::test {

// parent's descendant of type W with that object name ("" takes the first of
// type W); null when there is none.
template <class W>
W* Control(const QObject* parent, const char* name) {
  // A null name matches every object name; an empty one only the empty name.
  return parent->findChild<W*>(*name == '\0' ? QString() : QString(QLatin1StringView(name)));
}

// The control with that template identifier.
template <class W>
W* Control(const QObject* parent, int id) {
  return parent->findChild<W*>(ControlName(id));
}

}  // namespace kelvo::test
