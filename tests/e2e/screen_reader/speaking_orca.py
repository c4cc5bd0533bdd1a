#!/usr/bin/python3
"""Runs Debian's Orca as it is and writes what it speaks, as it speaks it, to a file: one utterance
a line, after the time in seconds since the epoch.

Orca logs its speech for its own regression tests; this adds the file to that log, so Orca needs
no speech server and no debug mode, and runs as fast as it does for a person. It starts even where
the user already runs an Orca of their own (one that this one leaves alone).

Usage: speaking_orca.py SPEECH_FILE [Orca's options...]
"""

import logging
import re
import runpy
import sys

ORCA = "/usr/bin/orca"
# An utterance as Orca logs it, with the voice or the settings it was spoken with after it.
UTTERANCE = re.compile(r"^SPEECH OUTPUT: '(.*)'(?: voice=\S+)?(?: \{.*\})?$", re.DOTALL)


class Utterance(logging.Formatter):
    def format(self, record):
        message = record.getMessage()
        match = UTTERANCE.match(message)
        said = match.group(1) if match else message
        return "%.3f %s" % (record.created, " ".join(said.split()))


def main():
    speech = logging.FileHandler(sys.argv.pop(1), encoding="utf-8")  # flushed line by line
    speech.setFormatter(Utterance())
    logging.getLogger("speech").addHandler(speech)
    sys.argv[0] = ORCA
    orca = runpy.run_path(ORCA, run_name="speaking_orca")["main"]
    orca.__globals__["otherOrcas"] = lambda: []
    sys.exit(orca())


main()
