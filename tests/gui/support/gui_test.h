// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// KELVO_GUI_TEST(TestClass) in place of QTEST_MAIN: the GUI tests of one area
// (the first word of their file names: app, entry, report, ...) are linked
// into one program, which runs the test that its first argument names (the
// file's name, as ctest gives it) as QTEST_MAIN would.
#include <QApplication>
#include <QtTest>

namespace kelvo::test {

using GuiTestRun = int (*)(int argc, char** argv);

// Files `run` under the name of `file` without folder and extension.
bool RegisterGuiTest(const char* file, GuiTestRun run);

template <typename TestClass>
int RunGuiTest(int argc, char** argv) {
  QTest::Internal::callInitMain<TestClass>();
  QApplication app(argc, argv);
  app.setAttribute(Qt::AA_Use96Dpi, true);
  TestClass test;
  return QTest::qExec(&test, argc, argv);
}

}  // namespace kelvo::test

// The variable is named after the class: a unity build puts several test
// files in one translation unit.
#define KELVO_GUI_TEST(TestClass)                                    \
  static const bool kelvoGuiTestRegistered_##TestClass [[maybe_unused]] = \
      ::kelvo::test::RegisterGuiTest(__FILE__, &::kelvo::test::RunGuiTest<TestClass>);
