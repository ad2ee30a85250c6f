// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The file chooser behind a replaceable function, so that a test answers it
// without a modal loop. The default is a QFileDialog (the desktop's own
// chooser where Qt's platform theme provides one).
#include <QString>
#include <functional>
#include <optional>

class QFileDialog;
class QWidget;

namespace kelvo {

struct FileChooserRequest {
  // Open: an existing file is chosen (desktop choosers, GTK's and the XDG
  // portal's among them, cannot name a new file in this form). Save: any
  // name, new or existing. Folder: an existing folder.
  enum class Form { kOpen, kSave, kFolder };

  QWidget* parent = nullptr;
  Form form = Form::kOpen;
  // Save form: whether the chooser asks before an existing file is chosen.
  // Off where the caller asks its own question afterwards.
  bool confirmOverwrite = true;
  QString title;  // empty: the chooser's own
  // One entry, its patterns in parentheses separated by ';' or blanks,
  // e.g. "HTML文件 (*.html;*.htm)". Shown as written.
  QString filter;
  QString defaultSuffix;  // without the dot, added to a typed name that has none
  QString initialName;
};

using FileChooser = std::function<std::optional<QString>(const FileChooserRequest& request)>;

// The chosen full path, or nothing when the user cancelled.
std::optional<QString> ChooseFile(const FileChooserRequest& request);

// Sets up a QFileDialog for a request (what the default chooser shows).
void SetUpFileDialog(QFileDialog& dialog, const FileChooserRequest& request);

// Installs a chooser and returns the previous one.
FileChooser SetFileChooser(FileChooser chooser);

}  // namespace kelvo
