#!/usr/bin/env python3
"""Checks the include graph of src/: every include points to the same layer or a
lower one, and no file reaches itself through its includes.

The layers, lowest first (folders on one rank are siblings and do not include
each other):
  platform < disk < formats < console, convert < model < help, prompts
  < commands < graphics < blocks, paint, files, lettering < editor < main.cpp, convert_module.cpp
disk/ is the file system (the screen file, safe reads and writes); formats/ the
readers and writers of every file format; convert/ stands on them alone and
stays off the terminal, the console and the key traps.
"""
import pathlib
import re
import sys

RANKS = [["platform"], ["disk"], ["formats"], ["console", "convert"], ["model"], ["help", "prompts"],
         ["commands"], ["graphics"], ["blocks", "paint", "files", "lettering"], ["editor"], ["main.cpp", "convert_module.cpp"]]
RANK = {folder: rank for rank, folders in enumerate(RANKS) for folder in folders}
# Includes a folder may not make even though their layer is lower.
FORBIDDEN = {"convert": ("console/", "platform/terminal/", "model/trap_dispatch.h", "model/key_bindings.h")}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def main() -> int:
    src = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "src")
    files = sorted(p for p in src.rglob("*") if p.suffix in (".h", ".cpp"))
    graph: dict[str, list[str]] = {}
    problems = []
    for path in files:
        name = path.relative_to(src).as_posix()
        folder = name.split("/")[0]
        if folder not in RANK:
            problems.append(f"{name}: the folder {folder}/ has no layer (add it to scripts/include_layers.py)")
            continue
        graph[name] = []
        for included in INCLUDE.findall(path.read_text(encoding="utf-8", errors="replace")):
            if not (src / included).exists():
                continue  # a system or third-party header in quotes
            graph[name].append(included)
            target = included.split("/")[0]
            if target == folder:
                pass
            elif RANK.get(target, -1) >= RANK[folder]:
                problems.append(f"{name}: includes {included}, which is not in a lower layer")
            for prefix in FORBIDDEN.get(folder, ()):
                if included.startswith(prefix):
                    problems.append(f"{name}: includes {included}, which {folder}/ must not use")

    # Cycles: a depth-first walk that meets a file still on its path.
    state: dict[str, int] = {}  # 1 on the path, 2 done
    path_stack: list[str] = []

    def visit(node: str) -> None:
        state[node] = 1
        path_stack.append(node)
        for nxt in graph.get(node, []):
            if state.get(nxt) == 1:
                cycle = path_stack[path_stack.index(nxt):] + [nxt]
                problems.append("include cycle: " + " -> ".join(cycle))
            elif nxt not in state:
                visit(nxt)
        path_stack.pop()
        state[node] = 2

    for node in graph:
        if node not in state:
            visit(node)

    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
