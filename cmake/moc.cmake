# SPDX-FileCopyrightText: 2026 Kelvo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Every target's moc runs through cmake/moc-qt-headers-only, which leaves out
# the compiler's own include folders (see there why). Included last, when
# every target exists.
if(NOT TARGET Qt6::moc)
  return()
endif()
get_target_property(KELVO_MOC Qt6::moc IMPORTED_LOCATION)
set(kelvo_moc_dropped)
foreach(dir IN LISTS CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES)
  # A folder that holds Qt's headers stays.
  if(NOT EXISTS ${dir}/QtCore)
    list(APPEND kelvo_moc_dropped "-I${dir}")
  endif()
endforeach()
if(NOT kelvo_moc_dropped)
  return()
endif()
list(JOIN kelvo_moc_dropped "|" KELVO_MOC_DROPPED)
configure_file(${CMAKE_SOURCE_DIR}/cmake/moc-qt-headers-only.in ${CMAKE_BINARY_DIR}/moc-qt-headers-only
               @ONLY FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
               WORLD_READ WORLD_EXECUTE)

function(kelvo_moc_in dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(t IN LISTS targets)
    get_target_property(automoc ${t} AUTOMOC)
    if(automoc)
      set_target_properties(${t} PROPERTIES AUTOMOC_EXECUTABLE ${CMAKE_BINARY_DIR}/moc-qt-headers-only)
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    kelvo_moc_in(${sub})
  endforeach()
endfunction()
kelvo_moc_in(${CMAKE_SOURCE_DIR})
