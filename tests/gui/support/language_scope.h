// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A language loaded for one test, and the Chinese texts back after it.
#include <QLocale>

#include "platform/qt/translations.h"

namespace kelvo::test {

class LanguageScope {
 public:
  explicit LanguageScope(const QLocale& locale) { m_loaded = LoadTranslations(locale); }
  ~LanguageScope() { UnloadTranslations(); }
  LanguageScope(const LanguageScope&) = delete;
  LanguageScope& operator=(const LanguageScope&) = delete;
  const QString& Loaded() const { return m_loaded; }

 private:
  QString m_loaded;
};

}  // namespace kelvo::test
