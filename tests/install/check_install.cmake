# cmake -P: installs BUILD_DIR into WORK_DIR/prefix, checks the installed
# tree, then runs the installed program's batch mode offscreen with an empty
# HOME: it must make its data folder, fill it from the installed share folder
# and write the calculation file.
function(fail what)
    message(FATAL_ERROR "${what}")
endfunction()

set(prefix ${WORK_DIR}/prefix)
set(home ${WORK_DIR}/home)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${home} ${WORK_DIR}/run)

execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
    RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
    fail("cmake --install failed (${rc}): ${err}")
endif()

set(essential "Mavrel Help Manual.pdf" Corvane_kestrow_cert.pdf defaults.cfg jzq_file.ico dbase.inf changes.txt dxf.xqj)
set(installed ${BINDIR}/mavrel ${LIBDIR}/mavrel/libmavrel_windows.so ${DATADIR}/applications/mavrel.desktop
    ${DATADIR}/icons/hicolor/scalable/apps/mavrel.svg ${DATADIR}/mime/packages/mavrel.xml)
foreach(f ${essential})
    list(APPEND installed "${DATADIR}/mavrel/misc/${f}")
endforeach()
foreach(f ${installed})
    if(NOT EXISTS "${prefix}/${f}")
        fail("not installed: ${f}")
    endif()
endforeach()
# The program must find the share folder, not a copy beside it.
if(EXISTS ${prefix}/${BINDIR}/misc)
    fail("a misc folder was installed beside the program")
endif()

configure_file(${BATCH_INPUT} ${WORK_DIR}/run/col.txt COPYONLY)
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=XDG_CONFIG_HOME
        --unset=XDG_DATA_HOME --unset=XDG_DOCUMENTS_DIR HOME=${home} QT_QPA_PLATFORM=offscreen
        ${prefix}/${BINDIR}/mavrel -fes ${WORK_DIR}/run/col.txt
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
if(NOT rc EQUAL 0)
    fail("the installed program's batch run ended with ${rc}: ${err}")
endif()
set(data "${home}/Documents/Mavrel software data")
if(NOT IS_DIRECTORY "${data}")
    fail("no data folder: ${data}")
endif()
foreach(f ${essential} messages.inf)
    if(NOT EXISTS "${data}/${f}")
        fail("the data folder lacks ${f}: the installed program did not find its shipped files")
    endif()
endforeach()
if(NOT EXISTS ${WORK_DIR}/run/col.jzq)
    fail("the batch run wrote no calculation file")
endif()

# A run with windows finds them in the installed library folder: the window
# starts (its start-up log is written) and stays open until it is ended.
file(REMOVE "${home}/Documents/mavrel_Debug.txt")
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=XDG_CONFIG_HOME
        --unset=XDG_DATA_HOME --unset=XDG_DOCUMENTS_DIR HOME=${home} QT_QPA_PLATFORM=offscreen
        ${prefix}/${BINDIR}/mavrel
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 5)
if(EXISTS "${home}/Documents/mavrel_Debug.txt")
    file(READ "${home}/Documents/mavrel_Debug.txt" log)
endif()
if(NOT log MATCHES "Form1 created")
    fail("the installed program's window did not start (${rc}): ${err}")
endif()

# The desktop's own tools read the entry and the file type as a desktop would.
find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
if(DESKTOP_FILE_VALIDATE)
    execute_process(COMMAND ${DESKTOP_FILE_VALIDATE} ${prefix}/${DATADIR}/applications/mavrel.desktop
        RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT rc EQUAL 0)
        fail("desktop-file-validate: ${out}${err}")
    endif()
endif()
find_program(UPDATE_MIME_DATABASE update-mime-database)
if(UPDATE_MIME_DATABASE)
    execute_process(COMMAND ${UPDATE_MIME_DATABASE} ${prefix}/${DATADIR}/mime
        RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    file(READ ${prefix}/${DATADIR}/mime/globs2 globs)
    if(NOT rc EQUAL 0 OR NOT globs MATCHES "application/x-mavrel-calculation:\\*\\.jzq")
        fail("the .jzq type is not registered: ${out}${err}")
    endif()
endif()
