// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/qt/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

#include "platform/qt/codepage_qt.h"
#include "platform/window_text.h"

namespace kelvo {

namespace {

// Where the build puts the .qm files (qt_add_translations' RESOURCE_PREFIX),
// so that the program finds them wherever it runs from.
const QString kTranslationsDir = QStringLiteral(":/i18n");

std::unique_ptr<QTranslator> g_program;
std::unique_ptr<QTranslator> g_qt;

std::string TranslateCoreText(const char* context, const char* utf8Source) {
  return ToCodePage(QCoreApplication::translate(context, utf8Source));
}

}  // namespace

void UnloadTranslations() {
  SetTextTranslator(nullptr);
  for (std::unique_ptr<QTranslator>* t : {&g_program, &g_qt}) {
    if (*t) QCoreApplication::removeTranslator(t->get());
    t->reset();
  }
}

QString LoadTranslations(const QLocale& locale) {
  UnloadTranslations();
  auto program = std::make_unique<QTranslator>();
  bool found = false;
  for (const QString& tag : locale.uiLanguages()) {
    const QLocale language(tag);
    // The texts are Chinese: a user who reads Chinese before any language we
    // have a translation for gets them as they are; so does the C locale.
    if (language.language() == QLocale::C || language.language() == QLocale::Chinese) break;
    if (program->load(language, QStringLiteral("kelvo"), QStringLiteral("_"), kTranslationsDir)) {
      found = true;
      break;
    }
  }
  if (!found) return {};

  g_program = std::move(program);
  QCoreApplication::installTranslator(g_program.get());
  const QString loaded = g_program->language();
  auto qt = std::make_unique<QTranslator>();
  if (qt->load(QLocale(loaded), QStringLiteral("qtbase"), QStringLiteral("_"),
               QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    g_qt = std::move(qt);
    QCoreApplication::installTranslator(g_qt.get());
  }
  SetTextTranslator(&TranslateCoreText);
  return loaded;
}

}  // namespace kelvo
