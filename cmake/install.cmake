# Desktop integration: the icon in the hicolor theme, the desktop entry, and
# the shipped report templates, which the first start copies into the user's
# data folder.
set(KELVO_RES ${CMAKE_SOURCE_DIR}/res)

foreach(size 16 24 32 48 64 128 256)
  install(FILES ${KELVO_RES}/icons/${size}x${size}/kelvo.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${KELVO_RES}/kelvo.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${KELVO_RES}/kelvo.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

# Whatever templates res/ holds.
file(GLOB KELVO_TEMPLATES CONFIGURE_DEPENDS ${KELVO_RES}/*.html)
if(KELVO_TEMPLATES)
  install(FILES ${KELVO_TEMPLATES} DESTINATION ${CMAKE_INSTALL_DATADIR}/kelvo)
endif()
