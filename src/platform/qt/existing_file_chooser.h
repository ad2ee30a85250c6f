#pragma once
// The chooser for a file to read (it must exist), behind its own replaceable
// function so that a test answers it without a modal loop.
#include "platform/qt/file_chooser.h"

namespace kelvo {

// The chosen full path of an existing file, or nothing when the user cancelled.
std::optional<QString> ChooseExistingFile(const FileChooserRequest& request);

// Installs a chooser and returns the previous one.
FileChooser SetExistingFileChooser(FileChooser chooser);

}  // namespace kelvo
