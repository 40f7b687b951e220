# SPDX-FileCopyrightText: 2026 The e5s-editor authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# What is installed, and the packages made of it with CPack: a Debian
# package (scripts/package) and, for Windows, a zip (scripts/windows).
include(GNUInstallDirs)

set(CPACK_PACKAGE_NAME e5s-editor)
set(CPACK_PACKAGE_VENDOR "e5s-editor")
set(CPACK_PACKAGE_CONTACT "e5s-editor maintainers <e5s-editor@users.noreply.github.com>")

if(WIN32)
  # The zip for players: the exe beside its README and licence.
  install(TARGETS e5s-editor RUNTIME DESTINATION .)
  configure_file(resources/windows/README.txt.in README.txt @ONLY NEWLINE_STYLE CRLF)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/README.txt DESTINATION .)
  install(FILES LICENSES/GPL-3.0-or-later.txt DESTINATION . RENAME LICENSE.txt)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_PACKAGE_FILE_NAME e5s-editor-${PROJECT_VERSION}-win64)
else()
  install(TARGETS e5s-editor
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
    BUNDLE DESTINATION .)
endif()

if(UNIX AND NOT APPLE)

  # The desktop entry and the AppStream metadata share the application's id;
  # the icon keeps the program's name.
  set(E5S_APP_ID io.github.e5s_editor.E5sEditor)
  install(FILES resources/${E5S_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES resources/${E5S_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  foreach(size 16 22 24 32 48 64 128 256)
    install(FILES resources/icons/e5s-editor-${size}.png
      DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
      RENAME e5s-editor.png)
  endforeach()

  # The manual page and Debian's changelog, compressed as Debian wants them;
  # the changelog must have an entry for this version.
  file(STRINGS packaging/debian/changelog changelogTop LIMIT_COUNT 1)
  if(NOT changelogTop MATCHES "^e5s-editor \\(${PROJECT_VERSION}\\)")
    message(FATAL_ERROR "packaging/debian/changelog has no entry for version ${PROJECT_VERSION}")
  endif()
  configure_file(resources/e5s-editor.1 doc/e5s-editor.1 @ONLY)
  configure_file(packaging/debian/changelog doc/changelog COPYONLY)
  set(docs ${CMAKE_CURRENT_BINARY_DIR}/doc/e5s-editor.1.gz ${CMAKE_CURRENT_BINARY_DIR}/doc/changelog.gz)
  add_custom_command(OUTPUT ${docs}
    COMMAND gzip -9nkf e5s-editor.1 changelog
    DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/doc/e5s-editor.1 ${CMAKE_CURRENT_BINARY_DIR}/doc/changelog
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/doc
    VERBATIM)
  add_custom_target(compressed-docs ALL DEPENDS ${docs})
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/doc/e5s-editor.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/doc/changelog.gz packaging/debian/copyright
    DESTINATION ${CMAKE_INSTALL_DOCDIR})

  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SECTION utils)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_STRIP_FILES ON)
  # The window's Chinese text needs a CJK font.
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-arphic-uming | fonts-noto-cjk | fonts-wqy-zenhei")
  # Qt's own dialogs in the Traditional face speak Qt's translation.
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
  set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "save-game editor for two Three Kingdoms tactics games")
  set(CPACK_PACKAGE_DESCRIPTION [=[
存档修改器 edits the saves of 新三国志英杰传 and 三国志曹操传, two
turn-based tactics games of the Three Kingdoms period, which it tells
apart by the length of the save. In one Chinese window the player
changes the generals, the equipment in store, the item counts, the cash,
the turn the saved battle has reached and the loyalty value. Of a
general: the abilities, attributes, HP and MP maximum, level, unit
class, equipment and whether the general fights for the player.

The editor writes only the bytes of the block being edited, in place,
and never changes a file's length. If the game saved to the same file
after the editor read it, nothing is written.

The window is written in Simplified characters, or in Traditional ones
when the desktop's first Chinese language is that of Taiwan, Hong Kong
or Macao.]=])
endif()

include(CPack)
