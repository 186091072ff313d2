# SPDX-License-Identifier: GPL-3.0-or-later
# Runs Orca with its debug file written line by line: Orca 43 leaves it to the buffer, and a test
# reading what Orca said would see nothing until Orca ends. Arguments as Orca's own.
import builtins
import runpy
import sys

debug_file = sys.argv[sys.argv.index("--debug-file") + 1]
plain_open = builtins.open


def line_buffered(file, mode="r", *args, **kwargs):
    if file == debug_file and "w" in mode:
        return plain_open(file, mode, buffering=1)
    return plain_open(file, mode, *args, **kwargs)


builtins.open = line_buffered
sys.argv[0] = "/usr/bin/orca"
runpy.run_path("/usr/bin/orca", run_name="__main__")
