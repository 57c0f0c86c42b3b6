#!/usr/bin/env python3
"""Shows what a terminal sends for each key, in the modes the editor sets.

Run it in the terminal to measure, press keys, type ~~~ to end. Each read is
printed as it came (so one key is one line when typed slowly), and everything
is also written to the file named as the argument, for comparing terminals.
"""
import os
import select
import sys
import termios
import tty

ENTER = "\x1b[?1;7;25;1000;1006;1036;2004s\x1b[?1049h\x1b[?7l\x1b[?1036h\x1b[?1l\x1b[?1000h\x1b[?1006h\x1b[?2004h"
LEAVE = "\x1b[?2004l\x1b[?1006l\x1b[?1000l\x1b[?1049l\x1b[?1;7;25;1000;1006;1036;2004r"


def main():
    log = sys.argv[1] if len(sys.argv) > 1 else "keys.log"
    fd = sys.stdin.fileno()
    saved = termios.tcgetattr(fd)
    tty.setraw(fd)
    os.write(1, (ENTER + "TERM=%s: press keys, ~~~ ends\r\n" % os.environ.get("TERM", "?")).encode())
    received = b""
    try:
        while b"~~~" not in received:
            if not select.select([fd], [], [], 120)[0]:
                break
            data = os.read(fd, 4096)
            received += data
            os.write(1, repr(data).encode() + b"\r\n")
            with open(log, "w") as out:
                out.write(repr(received))
    finally:
        os.write(1, LEAVE.encode())
        termios.tcsetattr(fd, termios.TCSADRAIN, saved)


if __name__ == "__main__":
    main()
