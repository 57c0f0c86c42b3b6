# What `cmake --install` puts where: the program, its manual page (compressed, as
# Debian keeps them), its documents and the bash completion. DESTDIR and
# CMAKE_INSTALL_PREFIX are honoured by the standard install machinery.
include(GNUInstallDirs)

install(TARGETS panelcraftsmith RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

find_program(PCS_GZIP gzip REQUIRED)
add_subdirectory(doc)  # the manual page

install(FILES README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME copyright)
install(FILES completion/panelcraftsmith DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)

if(PCS_BUILD_TESTS)
  add_test(NAME Install.PutsEveryFileInPlace
           COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR} -DSCRATCH=${CMAKE_BINARY_DIR}/install-check
                   -P ${CMAKE_CURRENT_LIST_DIR}/CheckInstall.cmake)
endif()
