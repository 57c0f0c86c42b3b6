#!/usr/bin/env python3
"""Keys typed faster than the editor takes them, where it does not read them.

Starts the editor on a pseudo-terminal under /usr/bin/time -v, passes the title
pages, opens the file menu (which reads no typed keys, only its function keys),
sends KEYS typed letters as fast as the terminal takes them, then F10 back to
the main mode (which types the letters the editor kept), F10 and y Enter to
quit. Prints the peak resident memory and the
wall time from the first key to the exit.

Usage: bench/key_flood.py BINARY [KEYS ...]   (default: 1000000 3000000)
"""
import os
import pty
import re
import select
import shutil
import sys
import tempfile
import time

F2, F10 = b"\x1bOQ", b"\x1b[21~"
CHUNK = 4096


def drain(fd, output, timeout=0.0):
    while select.select([fd], [], [], timeout)[0]:
        try:
            data = os.read(fd, 65536)
        except OSError:
            return False
        if not data:
            return False
        output.append(data)
        timeout = 0.0
    return True


def send(fd, data, output):
    view = memoryview(data)
    while view:
        _, writable, _ = select.select([fd], [fd], [], 1.0)
        if writable:
            view = view[os.write(fd, view[:CHUNK]):]
        drain(fd, output)


def wait_for(fd, output, text, patience=600.0):
    """Reads output until it shows `text` (or the patience runs out)."""
    end = time.monotonic() + patience
    while text not in b"".join(output[-64:]) and time.monotonic() < end:
        if not drain(fd, output, 0.2):
            return False
    return True


def run(binary, keys):
    binary = os.path.abspath(binary)
    directory = tempfile.mkdtemp(prefix="pcs-flood-")
    report = os.path.join(directory, "time.txt")
    pid, fd = pty.fork()
    if pid == 0:
        os.chdir(directory)
        os.environ["TERM"] = "xterm-256color"
        os.execv("/usr/bin/time", ["time", "-v", "-o", report, binary])
    output = []
    os.set_blocking(fd, False)
    time.sleep(0.5)
    for key in (b" ", b" ", F2):
        send(fd, key, output)
        drain(fd, output, 0.3)
    started = time.monotonic()
    send(fd, b"a" * keys, output)
    send(fd, F10, output)  # back to the main mode, which types what was kept
    time.sleep(0.5)
    send(fd, F10, output)
    wait_for(fd, output, b"Have You Saved")
    send(fd, b"y\r", output)
    while drain(fd, output, 1.0):
        pass
    os.waitpid(pid, 0)
    seconds = time.monotonic() - started
    with open(report) as text:
        figures = text.read()
    shutil.rmtree(directory)
    if "Exit status: 0" not in figures:
        sys.exit("the editor did not exit as asked:\n" + figures)
    peak = int(re.search(r"Maximum resident set size \(kbytes\): (\d+)", figures).group(1))
    return peak, seconds


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    counts = [int(n) for n in sys.argv[2:]] or [1000000, 3000000]
    print("| keys | peak RSS | seconds to the exit |")
    print("|---:|---:|---:|")
    for keys in counts:
        peak, seconds = run(sys.argv[1], keys)
        print(f"| {keys} | {peak / 1024:.1f} MB | {seconds:.1f} |")


if __name__ == "__main__":
    main()
