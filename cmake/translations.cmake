# SPDX-FileCopyrightText: 2026 Kelvo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# lupdate reads the core's window texts as well: WindowText(context, text) as a
# call of QCoreApplication::translate, KELVO_TR_NOOP as QT_TRANSLATE_NOOP.
# Without line numbers, so that the .ts changes only when a text does.
set(KELVO_LUPDATE_OPTIONS -tr-function-alias translate+=WindowText,QT_TRANSLATE_NOOP+=KELVO_TR_NOOP
    -locations none)
file(GLOB KELVO_TS_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/translations/kelvo_*.ts)
file(GLOB_RECURSE KELVO_TRANSLATED_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/*.cpp ${CMAKE_SOURCE_DIR}/src/*.h)
qt_add_translations(kelvo_ui
  TS_FILES ${KELVO_TS_FILES}
  SOURCES ${KELVO_TRANSLATED_SOURCES}
  RESOURCE_PREFIX /i18n
  LUPDATE_OPTIONS ${KELVO_LUPDATE_OPTIONS}
  LRELEASE_OPTIONS -silent)
