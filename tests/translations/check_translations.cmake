# SPDX-License-Identifier: GPL-3.0-or-later
# Fails where a text of the sources is missing from a translation, or one that the sources no
# longer hold is still in it (lupdate would change the .ts file), and where a language listed as
# finished has a message left untranslated (lrelease would leave it English).
#   cmake -DLUPDATE= -DLRELEASE= -DSOURCE_BASE= -DSOURCES=a.cpp|b.h... -DTS_FILES=...
#         -DFINISHED=de;ar -DOPTIONS=... -DWORK_DIR= -P check_translations.cmake
cmake_minimum_required(VERSION 3.25)
string(REPLACE "|" ";" sources "${SOURCES}")
set(files "")
foreach(source ${sources})
    if(source MATCHES "\\.(cpp|h)$")
        if(NOT IS_ABSOLUTE "${source}")
            set(source "${SOURCE_BASE}/${source}")
        endif()
        list(APPEND files "${source}")
    endif()
endforeach()

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
set(faults "")
foreach(ts ${TS_FILES})
    get_filename_component(name "${ts}" NAME)
    string(REGEX REPLACE "^converter_(.*)\\.ts$" "\\1" language "${name}")
    set(copy "${WORK_DIR}/${name}")
    file(COPY_FILE "${ts}" "${copy}")
    execute_process(COMMAND "${LUPDATE}" ${files} ${OPTIONS} -ts "${copy}"
        OUTPUT_VARIABLE said ERROR_VARIABLE said RESULT_VARIABLE status)
    if(NOT status EQUAL 0 OR NOT said MATCHES "\\(0 new and")
        string(APPEND faults "${name}: the sources hold texts it lacks; build the target "
            "update_translations and commit the .ts files:\n${said}\n")
    endif()
    file(READ "${ts}" before)
    file(READ "${copy}" after)
    string(REGEX MATCHALL "<message" messagesBefore "${before}")
    string(REGEX MATCHALL "<message" messagesAfter "${after}")
    list(LENGTH messagesBefore countBefore)
    list(LENGTH messagesAfter countAfter)
    if(NOT countBefore EQUAL countAfter)
        string(APPEND faults "${name}: holds ${countBefore} texts where the sources have "
            "${countAfter}; build the target update_translations and commit the .ts files\n")
    endif()
    if(language IN_LIST FINISHED)
        execute_process(COMMAND "${LRELEASE}" "${ts}" -qm "${WORK_DIR}/${language}.qm"
            OUTPUT_VARIABLE said ERROR_VARIABLE said RESULT_VARIABLE status)
        if(NOT status EQUAL 0 OR NOT said MATCHES " 0 unfinished\\)" OR said MATCHES "Ignored")
            string(APPEND faults "${name}: finished, yet not every text is translated:\n${said}\n")
        endif()
    endif()
endforeach()
if(faults)
    message(FATAL_ERROR "${faults}")
endif()
