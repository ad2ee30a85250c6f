# SPDX-FileCopyrightText: 2026 Kelvo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by ./run, ./test, ./bench and scripts/package: one compiler for the
# program that runs, the one the tests run and the one packaged. clang when
# present (scripts/install-deps installs it for the fuzzers): with this
# project's precompiled Qt headers it builds the program and its tests in
# two thirds of gcc's time. A CC or CXX the user set is kept.
if [ -z "${CXX:-}" ] && [ -z "${CC:-}" ] && command -v clang++ >/dev/null 2>&1; then
  export CC=clang CXX=clang++
fi

# A build folder configured for another compiler than CXX is made afresh
# (CMake keeps a folder's first compiler).
kelvo_fresh_for_compiler() {  # build folder
  local cached
  [ -f "$1/CMakeCache.txt" ] || return 0
  cached="$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$1/CMakeCache.txt")"
  if [ "$(basename "$cached")" != "$(basename "${CXX:-c++}")" ]; then
    rm -rf "$1"
  fi
}
