#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The rooms of src/ depend one way: runtime/ at the bottom, printing/ on it, modes/ on those,
# window/ above, the handlers' rooms (conversion/, report/, lifetime/) above that, program/ on top.
# Lists every include that points up.
set -euo pipefail
src="$1"
status=0
check() { # room, then the rooms it must not include
    local room="$1"
    shift
    for above in "$@"; do
        if grep -Hn "#include \"$above/" "$src/$room"/*; then
            status=1
        fi
    done
}
check runtime printing modes window conversion report lifetime program
check printing modes window conversion report lifetime program
check modes window conversion report lifetime program
check window conversion report lifetime program
check conversion report lifetime program
check report conversion lifetime program
check lifetime conversion report program
# The modes are the program's own knowledge and need nothing of the toolkit.
if grep -Hn '#include <Q' "$src/modes"/*; then
    status=1
fi
exit $status
