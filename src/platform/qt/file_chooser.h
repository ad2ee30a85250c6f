#pragma once
// The file chooser behind a replaceable function, so that a test answers it
// without a modal loop. The default opens a QFileDialog in its open-file form
// (the file need not exist, nothing is asked about overwriting).
#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace kelvo {

struct FileChooserRequest {
  QWidget* parent = nullptr;
  // One entry, its patterns in parentheses separated by ';' or blanks,
  // e.g. "HTML文件 (*.html;*.htm)". Shown as written.
  QString filter;
  QString defaultSuffix;  // without the dot, added to a typed name that has none
  QString initialName;
};

using FileChooser = std::function<std::optional<QString>(const FileChooserRequest& request)>;

// The chosen full path, or nothing when the user cancelled.
std::optional<QString> ChooseOpenFile(const FileChooserRequest& request);

// Installs a chooser and returns the previous one.
FileChooser SetFileChooser(FileChooser chooser);

}  // namespace kelvo
