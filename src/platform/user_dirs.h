// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The user's folders as the desktop names them (XDG base directories and
// xdg-user-dirs).
#include <string>

namespace kelvo {

// The home folder: $HOME when it is an absolute path, else the password
// database's. No trailing '/'. Empty when there is none.
std::string UserHomeDir();

// $XDG_DATA_HOME (~/.local/share) and $XDG_STATE_HOME (~/.local/state): the
// variable when it holds an absolute path, else the default under the home
// folder. No trailing '/'. Empty when there is no home folder.
std::string XdgDataHome();
std::string XdgStateHome();
// $XDG_CONFIG_HOME (~/.config), the same way.
std::string XdgConfigHome();

// Kelvo's per-user data folder, XdgDataHome() + "/kelvo"; empty without a
// home folder.
std::string KelvoDataFolder();

// $XDG_RUNTIME_DIR when it is an absolute path, else empty.
std::string XdgRuntimeDir();

// The download folder: XDG_DOWNLOAD_DIR from $XDG_CONFIG_HOME/user-dirs.dirs
// (~/.config/user-dirs.dirs), else ~/Downloads. No trailing '/'. Empty when
// there is no usable home folder.
std::string UserDownloadDir();

}  // namespace kelvo
