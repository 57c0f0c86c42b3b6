# The Debian package, made by `cpack -G DEB` (scripts/package.sh) from what
# cmake --install puts in place. Library dependencies are read from the binary.
set(PCS_PACKAGE_MAINTAINER "Panelcraftsmith developers <panelcraftsmith@example.org>"
    CACHE STRING "The Maintainer field of the Debian package")
set(PCS_PACKAGE_EXTRA_DEPENDS "" CACHE STRING
    "More packages the program needs at run time, beside the libraries and the font (a CMake list)")

set(CPACK_PACKAGE_NAME panelcraftsmith)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${PCS_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "full-screen editor for 80x25 PC text screens in code page 437")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Panelcraftsmith designs whole 80x25 PC text screens in a terminal: type\n"
    "anywhere, draw single and double boxes and pen lines, use eight sets of\n"
    "graphics characters, centre rows and designs. Designs are saved as screen\n"
    "files of 24 lines of 80 code page 437 characters, or exported as program\n"
    "source lines or a BBS screen.")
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
