// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The window's language. The program's texts are Chinese; other languages are
// translations (.qm files built into the program) chosen by the user's UI
// languages as Qt reads them (LANGUAGE, LC_ALL, LC_MESSAGES, LANG).
#include <QLocale>
#include <QString>

namespace kelvo {

// Loads the program's translation for the first of the locale's UI languages
// that has one, with Qt's own translation for that language (file chooser,
// standard buttons), and hands the core's window texts to it. A Chinese or C
// language before any translated one, or none translated, keeps the Chinese
// texts. Replaces what an earlier call loaded. Returns the language loaded
// ("en"), empty for the Chinese texts.
QString LoadTranslations(const QLocale& locale);

// Back to the Chinese texts.
void UnloadTranslations();

}  // namespace kelvo
