#pragma once
// The user's folders as the desktop names them (xdg-user-dirs).
#include <string>

namespace kelvo {

// The download folder: XDG_DOWNLOAD_DIR from $XDG_CONFIG_HOME/user-dirs.dirs
// (~/.config/user-dirs.dirs), else ~/Downloads. No trailing '/'. Empty when
// there is no usable home folder.
std::string UserDownloadDir();

}  // namespace kelvo
