# SPDX-License-Identifier: GPL-3.0-or-later
# Stops the build when a language would ship half translated: every message that the templates
# give (POT) must be in the language's PO, translated and not fuzzy, and the PO must be well formed.
# cmake -DMSGFMT=… -DMSGCMP=… -DPO=<lang>.po -DPOT=<messages>.pot -DSTAMP=<file> -P check_po.cmake
execute_process(COMMAND ${MSGFMT} --check --statistics -o /dev/null ${PO}
    RESULT_VARIABLE failed ERROR_VARIABLE statistics)
string(STRIP "${statistics}" statistics)
if(failed OR statistics MATCHES "untranslated|fuzzy")
    message(FATAL_ERROR "${PO} is not complete: ${statistics}")
endif()
execute_process(COMMAND ${MSGCMP} ${PO} ${POT} RESULT_VARIABLE failed ERROR_VARIABLE missing)
if(failed)
    message(FATAL_ERROR "${PO} lacks messages of the templates (update it with the "
        "converter_po_update target):\n${missing}")
endif()
file(TOUCH ${STAMP})
