#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Merges the keys tools/orca-log.sh pressed with what Orca said, in time
order, each line with its time of day; after each key, the delay to Orca's
first speech about the program (its echo of the key's own name, which it
speaks before anything reaches the program, left out).

    orca_speech_log.py STEPS ORCA_DEBUG LOG
"""

import re
import sys
from datetime import datetime


def seconds(stamp):
    t = datetime.strptime(stamp[:15], "%H:%M:%S.%f")
    return t.hour * 3600 + t.minute * 60 + t.second + t.microsecond / 1e6


def clock(at):
    return f"{int(at // 3600):02}:{int(at % 3600 // 60):02}:{at % 60:06.3f}"


def main(steps_file, debug_file, log_file):
    steps = [line.split(" ", 1) for line in open(steps_file, encoding="utf-8").read().splitlines() if line]
    debug = open(debug_file, encoding="utf-8", errors="replace").read()
    # Orca's line: "HH:MM:SS.ffffff - SPEECH OUTPUT: 'text'{...}", or
    # "'text'[{...}]" in flat review; it writes a key's echo with a space
    # before the brace: "'tab ' {...}".
    speech = re.finditer(r"^(\d\d:\d\d:\d\d\.\d+) - SPEECH OUTPUT: '(.*?)'( ?)\[?\{", debug, re.M | re.S)
    rows = [(seconds(m.group(1)), "echo" if m.group(3) else "speech", " ".join(m.group(2).split()))
            for m in speech]
    rows += [(seconds(t), "key", k.strip()) for t, k in steps]
    rows.sort(key=lambda row: row[0])
    delays = []
    with open(log_file, "w", encoding="utf-8") as out:
        for i, (at, kind, text) in enumerate(rows):
            if kind != "key":
                out.write(f"{clock(at)}      {text}{' (echo)' if kind == 'echo' else ''}\n")
                continue
            first = None
            for t, k, _ in rows[i + 1:]:
                if k == "key":
                    break
                if k == "speech":
                    first = t
                    break
            if first is None:
                out.write(f"{clock(at)}  KEY {text}    [no speech before the next key]\n")
            else:
                delays.append(first - at)
                out.write(f"{clock(at)}  KEY {text}    [first speech after {first - at:.2f} s]\n")
        if delays:
            out.write(f"keys answered: {len(delays)}, slowest {max(delays):.2f} s, "
                      f"median {sorted(delays)[len(delays) // 2]:.2f} s\n")
        out.write(f"Orca's DELUGE warnings: {debug.count('DELUGE')}\n")


if __name__ == "__main__":
    main(*sys.argv[1:4])
