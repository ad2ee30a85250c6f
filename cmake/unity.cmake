# SPDX-FileCopyrightText: 2026 Kelvo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Unity builds (configure with -DCMAKE_UNITY_BUILD=ON, as ./test and
# scripts/package do): each target's files are compiled in batches, one
# compiler run per batch, so Qt's and GoogleTest's inline code is compiled
# once per batch rather than once per file. Included last, when every target
# exists.
#
# Files in one batch share one translation unit, so two file-local helpers of
# the same name (in an anonymous namespace, or static) clash: the compiler
# says "redefinition of" a name, in a file under <target>.dir/Unity/. Rename
# one of them, or name one of the files below; a file listed here is compiled
# on its own.
if(NOT CMAKE_UNITY_BUILD)
  return()
endif()

set(kelvo_unity_own_files
  # src: kProgressStep, kBlockRecords
  src/csv/import_source.cpp
  src/csv/csv_export.cpp
  # tests/core: At, Entries, InChild, ReadBytes, Make, Texts, Utf8, kDay, kOldLog
  tests/core/csv_import_test.cpp
  tests/core/csv_export_test.cpp
  tests/core/csv_import_layouts_test.cpp
  tests/core/log_safety_test.cpp
  tests/core/fault_injection_test.cpp
  tests/core/log_recalculate_test.cpp
  tests/core/report_vars_test.cpp
  # tests/gui: AddWithOdometer, Line, WriteOutside, kD1, kDay, U, WriteFile
  tests/gui/app_outside_changes_test.cpp
  tests/gui/app_undo_test.cpp
  tests/gui/csv_chart_commands_test.cpp
)
list(TRANSFORM kelvo_unity_own_files PREPEND ${CMAKE_SOURCE_DIR}/)
# Source file properties belong to the folder whose CMakeLists.txt adds the
# file: set them in every folder of this build.
get_property(kelvo_unity_dirs DIRECTORY ${CMAKE_SOURCE_DIR} PROPERTY SUBDIRECTORIES)
set_source_files_properties(${kelvo_unity_own_files} DIRECTORY ${CMAKE_SOURCE_DIR} ${kelvo_unity_dirs}
                            PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
