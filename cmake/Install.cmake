# What `cmake --install` puts where: the program, its manual page (compressed, as
# Debian keeps them), its documents and the bash completion. DESTDIR and
# CMAKE_INSTALL_PREFIX are honoured by the standard install machinery.
include(GNUInstallDirs)

install(TARGETS panelcraftsmith RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS panelcraftsmith_converter LIBRARY DESTINATION ${PCS_MODULE_DIR})
# A stripped install (the package's) also drops what dh_strip drops: the
# compilers' .comment and the .note section.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    foreach(file ${CMAKE_INSTALL_BINDIR}/panelcraftsmith ${PCS_MODULE_DIR}/$<TARGET_FILE_NAME:panelcraftsmith_converter>)
      execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
                              \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/\${file}\" COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
  endif()")

find_program(PCS_GZIP gzip REQUIRED)
add_subdirectory(doc)  # the manual page

install(FILES README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
# Where the README points, at the same relative paths as in the source tree.
install(FILES doc/screenshot.png doc/terminals.md DESTINATION ${CMAKE_INSTALL_DOCDIR}/doc)
install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME copyright)
install(FILES ${PCS_LETTER_FONTS} DESTINATION ${PCS_FONTS_DIR})
install(FILES completion/panelcraftsmith DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)

if(PCS_BUILD_TESTS)
  add_test(NAME Install.PutsEveryFileInPlace
           COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR} -DSCRATCH=${CMAKE_BINARY_DIR}/install-check
                   -P ${CMAKE_CURRENT_LIST_DIR}/CheckInstall.cmake)
endif()
