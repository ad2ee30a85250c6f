// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/qt/file_chooser.h"

#include <QFileDialog>
#include <QRegularExpression>

#include "platform/qt/dialog_runner.h"

namespace kelvo {
namespace {

// Qt splits a filter's patterns at blanks only. Keep the entry's text as it is
// shown and put the patterns, blank-separated, in a second pair of
// parentheses that HideNameFilterDetails keeps out of sight.
QString QtNameFilter(const QString& filter) {
  static const QRegularExpression patterns(QStringLiteral("\\(([^()]*)\\)\\s*$"));
  const QRegularExpressionMatch match = patterns.match(filter);
  if (!match.hasMatch()) return filter;
  const QStringList list =
      match.captured(1).split(QRegularExpression(QStringLiteral("[;\\s]+")), Qt::SkipEmptyParts);
  return filter + QStringLiteral(" (") + list.join(u' ') + u')';
}

std::optional<QString> RunFileDialog(const FileChooserRequest& request) {
  QFileDialog dialog(request.parent);
  SetUpFileDialog(dialog, request);
  if (ExecDialog(dialog) != QDialog::Accepted) return std::nullopt;
  const QStringList files = dialog.selectedFiles();
  if (files.isEmpty()) return std::nullopt;
  return files.first();
}

FileChooser& Chooser() {
  static FileChooser chooser = RunFileDialog;
  return chooser;
}

}  // namespace

void SetUpFileDialog(QFileDialog& dialog, const FileChooserRequest& request) {
  const bool save = request.form == FileChooserRequest::Form::kSave;
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  const bool folder = request.form == FileChooserRequest::Form::kFolder;
  dialog.setFileMode(save ? QFileDialog::AnyFile : folder ? QFileDialog::Directory : QFileDialog::ExistingFile);
  dialog.setOption(QFileDialog::ShowDirsOnly, folder);
  dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
  dialog.setOption(QFileDialog::HideNameFilterDetails);
  if (!request.title.isEmpty()) dialog.setWindowTitle(request.title);
  dialog.setNameFilter(QtNameFilter(request.filter));
  dialog.setDefaultSuffix(request.defaultSuffix);
  if (!request.initialName.isEmpty()) dialog.selectFile(request.initialName);
}

std::optional<QString> ChooseFile(const FileChooserRequest& request) { return Chooser()(request); }

FileChooser SetFileChooser(FileChooser chooser) {
  FileChooser previous = Chooser();
  if (chooser) Chooser() = std::move(chooser);
  return previous;
}

}  // namespace kelvo
