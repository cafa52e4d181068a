# Installs the build into a scratch prefix and checks that everything is in
# place and that the installed CLI keeps to the user's folders.
#   cmake -DBUILD_DIR=... -DSCRATCH=... -DWITH_GUI=ON|OFF -P check_install.cmake
set(prefix ${SCRATCH}/prefix)
set(home ${SCRATCH}/home)
file(REMOVE_RECURSE ${SCRATCH})

execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
                RESULT_VARIABLE failed OUTPUT_QUIET)
if(failed)
  message(FATAL_ERROR "cmake --install failed")
endif()

set(expected
    bin/mirvane-cli
    share/mirvane/LANGUAGE
    share/mirvane/MASTER
    share/applications/example.talvenor.Mirvane.desktop
    share/metainfo/example.talvenor.Mirvane.metainfo.xml
    share/icons/hicolor/scalable/apps/example.talvenor.Mirvane.svg
    share/icons/hicolor/48x48/apps/example.talvenor.Mirvane.png
    share/icons/hicolor/256x256/apps/example.talvenor.Mirvane.png
    share/man/man1/mirvane.1.gz
    share/man/man1/mirvane-cli.1.gz
    share/doc/mirvane/copyright)
if(WITH_GUI)
  list(APPEND expected bin/mirvane)
endif()
foreach(file IN LISTS expected)
  if(NOT EXISTS ${prefix}/${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()

# The installed CLI writes its job file into the user's data folder, never
# beside itself, even though the scratch prefix is writable.
file(MAKE_DIRECTORY ${SCRATCH}/Plant)
execute_process(COMMAND ${CMAKE_COMMAND} -E env HOME=${home} --unset=XDG_CONFIG_HOME --unset=XDG_DATA_HOME
                        ${prefix}/bin/mirvane-cli write-job ${SCRATCH}/Plant --ip 10.0.0.9
                RESULT_VARIABLE failed OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(failed OR NOT EXISTS ${home}/.local/share/mirvane/Ethernet_Update.xml OR EXISTS ${prefix}/bin/Ethernet_Update.xml)
  message(FATAL_ERROR "the installed mirvane-cli did not use the user's data folder: ${out}${err}")
endif()
message(STATUS "installed tree complete: ${prefix}")
