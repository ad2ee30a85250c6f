// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Folders: making them, syncing them, and the parts of a path.
#include <sys/types.h>

#include <string>
#include <string_view>

namespace kelvo {

// Creates path and each missing parent with mode (less the umask); true when
// path is a folder afterwards (false with errno set otherwise). Folders that
// exist keep their mode.
bool MakeDirectories(const std::string& path, mode_t mode);

// fsync on the folder itself, so that a rename or a new name in it survives
// a power loss; false with errno set.
bool SyncDirectory(const std::string& path);

// The folder part of path ("." for a bare name, "/" for a name in the root)
// and the name after the last '/'.
std::string FolderOf(std::string_view path);
std::string FileNameOf(std::string_view path);
// name in folder: the two joined by one '/' (folder may end in one already).
std::string PathIn(std::string_view folder, std::string_view name);

// path with its folder made absolute and free of links and "..": realpath()
// of the folder joined with the name, so that path itself need not exist.
// path unchanged when the folder cannot be resolved.
std::string CanonicalFilePath(const std::string& path);
// An existing folder's own path, absolute and free of links and ".."; ""
// (errno set) when it cannot be resolved.
std::string CanonicalFolderPath(const std::string& folder);

}  // namespace kelvo
