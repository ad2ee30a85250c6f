# SPDX-FileCopyrightText: 2026 Kelvo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Precompiled headers: the standard library's and Qt's headers (and Qt Test,
# GoogleTest) are most of what every file of the program and its tests
# compiles. One header set for the core, one for the program's Qt library, one
# shared by every GUI test, one for the core tests. Included last, when every
# target exists.
option(KELVO_PCH "Precompile the standard library, Qt, Qt Test and GoogleTest headers" ON)
if(NOT KELVO_PCH)
  return()
endif()

set(kelvo_std_pch <cstdint> <functional> <memory> <optional> <string> <string_view> <vector>)
set(kelvo_qt_pch <QApplication> <QComboBox> <QDialog> <QKeyEvent> <QLabel> <QLineEdit>
                 <QPushButton> <QString> <QTableView> <QWidget>)

# A core file is mostly the standard library's headers: parsed once per
# build, not once per file.
target_precompile_headers(kelvo_core PRIVATE ${kelvo_std_pch} <algorithm> <cerrno> <cstring>)

if(TARGET kelvo_ui)
  target_precompile_headers(kelvo_ui PRIVATE ${kelvo_std_pch} ${kelvo_qt_pch})
  # The benchmarks and the start probe are built beside the program with its
  # flags: its header set serves them too.
  foreach(t kelvo_bench kelvo_start_probe)
    if(TARGET ${t})
      target_precompile_headers(${t} REUSE_FROM kelvo_ui)
      # An empty moc file (see the GUI tests below).
      set_source_files_properties(${CMAKE_BINARY_DIR}/benchmarks/${t}_autogen/mocs_compilation.cpp
                                  DIRECTORY ${CMAKE_SOURCE_DIR}/benchmarks PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    endif()
  endforeach()
endif()

if(TARGET kelvo_core_tests)
  target_precompile_headers(kelvo_core_tests PRIVATE ${kelvo_std_pch} <filesystem> <fstream> <random>
                            <gtest/gtest.h>)
endif()

# Every GUI test reuses the test support library's header set: one
# precompiled header for all of them.
if(TARGET kelvo_gui_test_support)
  target_precompile_headers(kelvo_gui_test_support PRIVATE ${kelvo_std_pch} ${kelvo_qt_pch} <QtTest>)
  get_property(kelvo_test_targets DIRECTORY ${CMAKE_SOURCE_DIR}/tests PROPERTY BUILDSYSTEM_TARGETS)
  foreach(t IN LISTS kelvo_test_targets)
    get_target_property(kelvo_links ${t} LINK_LIBRARIES)
    # A program that links another Qt module has that module's definitions,
    # which the shared header was not built with: gcc would not use it.
    if(kelvo_links AND "kelvo_gui_test_support" IN_LIST kelvo_links AND NOT "Qt6::Qml" IN_LIST kelvo_links)
      target_precompile_headers(${t} REUSE_FROM kelvo_gui_test_support)
      # Its moc file holds nothing (each test file includes its own): loading
      # the header (some 280 MB with gcc) would be all its compiler did.
      set_source_files_properties(${CMAKE_BINARY_DIR}/tests/${t}_autogen/mocs_compilation.cpp
                                  DIRECTORY ${CMAKE_SOURCE_DIR}/tests PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    endif()
  endforeach()
endif()
