# The Debian package, made by `cpack -G DEB` (scripts/package.sh) from what
# cmake --install puts in place. Library dependencies are read from the binary.
set(PCS_PACKAGE_MAINTAINER "Panelcraftsmith developers <panelcraftsmith@example.org>"
    CACHE STRING "The Maintainer field of the Debian package")
set(PCS_PACKAGE_EXTRA_DEPENDS "" CACHE STRING
    "More packages the program needs at run time, beside the libraries and the font (a CMake list)")

set(CPACK_PACKAGE_NAME panelcraftsmith)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${PCS_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "colour ANSI, BIN and XBin art and screen editor for PC text, and converter")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Panelcraftsmith edits PC text screens and art in code page 437 in a\n"
    "terminal, in the PC's 16 colours with blink or iCE backgrounds: type\n"
    "anywhere, draw boxes and pen lines, use eight sets of graphics\n"
    "characters, blocks, undo. It opens and saves ANSI art (.ans, .asc, .nfo,\n"
    "and .diz), UTF-8 ANSI, BIN and XBin art of any size with its SAUCE\n"
    "record, and screen files, and exports program source lines or BBS screens.\n"
    "Its convert command turns art into text, ANSI, BIN, XBin, HTML, PNG or\n"
    "a C header without a terminal.")
string(JOIN "" CPACK_DEBIAN_PACKAGE_DESCRIPTION ${CPACK_DEBIAN_PACKAGE_DESCRIPTION})
set(CPACK_DEBIAN_PACKAGE_SECTION editors)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(PCS_PACKAGE_DEPENDS ${PCS_PACKAGE_EXTRA_DEPENDS})
if(DEFINED PCS_DEFAULT_FONT)  # convert reads this console font for PNG images at run time
  set(PCS_FONT_PACKAGE console-data CACHE STRING "The Debian package that holds PCS_DEFAULT_FONT")
  list(APPEND PCS_PACKAGE_DEPENDS ${PCS_FONT_PACKAGE})
endif()
list(JOIN PCS_PACKAGE_DEPENDS ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
# The completion works only with bash-completion; figlet and toilet-fonts bring
# fonts that `letter` and the lettering mode find in /usr/share/figlet.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "bash-completion, figlet, toilet-fonts")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_GENERATOR DEB)

# Debian wants a change log in every package's documents; a native package
# calls it changelog.gz.
string(TIMESTAMP PCS_PACKAGE_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
configure_file(${CMAKE_CURRENT_LIST_DIR}/changelog.in ${CMAKE_CURRENT_BINARY_DIR}/changelog @ONLY)
add_custom_command(OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz
                   COMMAND ${PCS_GZIP} -9 -n -c ${CMAKE_CURRENT_BINARY_DIR}/changelog > ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz
                   DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/changelog VERBATIM)
add_custom_target(panelcraftsmith_changelog ALL DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

include(CPack)
