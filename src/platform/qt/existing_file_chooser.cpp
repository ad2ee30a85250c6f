#include "platform/qt/existing_file_chooser.h"

#include <QFileDialog>

#include "platform/qt/dialog_runner.h"

namespace kelvo {
namespace {

std::optional<QString> RunOpenDialog(const FileChooserRequest& request) {
  QFileDialog dialog(request.parent);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setNameFilters({request.filter, QStringLiteral("所有文件 (*)")});
  if (!request.initialName.isEmpty()) dialog.selectFile(request.initialName);
  if (ExecDialog(dialog) != QDialog::Accepted) return std::nullopt;
  const QStringList files = dialog.selectedFiles();
  if (files.isEmpty()) return std::nullopt;
  return files.first();
}

FileChooser& Chooser() {
  static FileChooser chooser = RunOpenDialog;
  return chooser;
}

}  // namespace

std::optional<QString> ChooseExistingFile(const FileChooserRequest& request) { return Chooser()(request); }

FileChooser SetExistingFileChooser(FileChooser chooser) {
  FileChooser previous = Chooser();
  if (chooser) Chooser() = std::move(chooser);
  return previous;
}

}  // namespace kelvo
