# SPDX-License-Identifier: GPL-3.0-or-later
# Fails where a text of the sources is missing from a translation, or one that the sources no
# longer hold is still in it (lupdate would change the .ts file), and where a translation, the
# program's own or the one of Qt's words it carries (qt_<language>.ts), has a message left
# untranslated (lrelease would leave it English).
#   cmake -DLUPDATE= -DLRELEASE= -DSOURCE_BASE= -DSOURCES=a.cpp|b.h... -DTS_FILES=...
#         -DOPTIONS=... -DWORK_DIR= -P check_translations.cmake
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
    get_filename_component(stem "${ts}" NAME_WE)
    execute_process(COMMAND "${LRELEASE}" "${ts}" -qm "${WORK_DIR}/${stem}.qm"
        OUTPUT_VARIABLE said ERROR_VARIABLE said RESULT_VARIABLE status)
    if(NOT status EQUAL 0 OR NOT said MATCHES " 0 unfinished\\)" OR said MATCHES "Ignored")
        string(APPEND faults "${name}: not every text is translated:\n${said}\n")
    endif()
    # Qt takes a language's plural rules from the language the file names.
    string(REGEX REPLACE "^(converter|qt)_" "" language "${stem}")
    file(READ "${ts}" text)
    if(NOT text MATCHES "<TS [^>]*language=\"${language}\"")
        string(APPEND faults "${name}: its <TS> element does not say language=\"${language}\"\n")
    endif()
    if(NOT name MATCHES "^converter_")
        continue()
    endif()
    set(copy "${WORK_DIR}/${name}")
    file(COPY_FILE "${ts}" "${copy}")
    execute_process(COMMAND "${LUPDATE}" ${files} ${OPTIONS} -ts "${copy}"
        OUTPUT_VARIABLE said ERROR_VARIABLE said RESULT_VARIABLE status)
    if(NOT status EQUAL 0 OR NOT said MATCHES "\\(0 new and")
        string(APPEND faults "${name}: the sources hold texts it lacks; build the target "
            "update_translations and commit the .ts files:\n${said}\n")
    endif()
    set(before "${text}")
    file(READ "${copy}" after)
    string(REGEX MATCHALL "<message" messagesBefore "${before}")
    string(REGEX MATCHALL "<message" messagesAfter "${after}")
    list(LENGTH messagesBefore countBefore)
    list(LENGTH messagesAfter countAfter)
    if(NOT countBefore EQUAL countAfter)
        string(APPEND faults "${name}: holds ${countBefore} texts where the sources have "
            "${countAfter}; build the target update_translations and commit the .ts files\n")
    endif()
endforeach()
if(faults)
    message(FATAL_ERROR "${faults}")
endif()
