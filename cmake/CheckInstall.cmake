# Installs the build into a scratch DESTDIR with a prefix of its own and checks
# that every installed file is where a Debian system looks for it.
#   cmake -DBUILD_DIR=... -DSCRATCH=... -P CheckInstall.cmake
file(REMOVE_RECURSE ${SCRATCH})
execute_process(COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${SCRATCH}
                        ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix /opt/pcs
                RESULT_VARIABLE failed OUTPUT_QUIET)
if(failed)
  message(FATAL_ERROR "cmake --install failed")
endif()
set(root ${SCRATCH}/opt/pcs)
foreach(path bin/panelcraftsmith share/man/man1/panelcraftsmith.1.gz share/doc/panelcraftsmith/README.md
             share/doc/panelcraftsmith/copyright share/bash-completion/completions/panelcraftsmith
             share/panelcraftsmith/fonts/panel-block.tdf share/panelcraftsmith/fonts/panel-outline.tdf
             share/panelcraftsmith/fonts/panel-colour.tdf)
  if(NOT EXISTS ${root}/${path})
    message(FATAL_ERROR "not installed: ${path}")
  endif()
endforeach()
# Every file the installed README links to (an image, a document) is installed beside it.
set(docs ${root}/share/doc/panelcraftsmith)
file(READ ${docs}/README.md readme)
string(REGEX MATCHALL "\\]\\([^):]+\\)" links "${readme}")
foreach(link ${links})
  string(REGEX REPLACE "^\\]\\(([^)#]*).*" "\\1" target "${link}")
  if(NOT EXISTS ${docs}/${target})
    message(FATAL_ERROR "the installed README links to ${target}, which is not installed")
  endif()
endforeach()
execute_process(COMMAND gzip -t ${root}/share/man/man1/panelcraftsmith.1.gz RESULT_VARIABLE broken)
if(broken)
  message(FATAL_ERROR "the installed manual page is not a gzip file")
endif()
execute_process(COMMAND ${root}/bin/panelcraftsmith --version OUTPUT_VARIABLE version RESULT_VARIABLE failed)
if(failed OR NOT version MATCHES "^panelcraftsmith ")
  message(FATAL_ERROR "the installed program does not run: ${version}")
endif()
# The converter is a module beside the program's install, found from wherever it is installed.
file(WRITE ${SCRATCH}/design.txt "an installed conversion\n")
execute_process(COMMAND ${root}/bin/panelcraftsmith convert ${SCRATCH}/design.txt ${SCRATCH}/design.png
                ERROR_VARIABLE problem RESULT_VARIABLE failed)
if(failed OR NOT EXISTS ${SCRATCH}/design.png)
  message(FATAL_ERROR "the installed program does not convert: ${problem}")
endif()
# The fonts it ships are found from wherever it is installed.
execute_process(COMMAND ${CMAKE_COMMAND} -E env XDG_DATA_HOME=${SCRATCH}/none
                        ${root}/bin/panelcraftsmith letter --font panel-outline installed
                OUTPUT_VARIABLE lettered ERROR_VARIABLE problem RESULT_VARIABLE failed)
if(failed OR NOT lettered MATCHES "─")
  message(FATAL_ERROR "the installed program does not letter in its own fonts: ${problem}")
endif()
file(REMOVE_RECURSE ${SCRATCH})
