#!/usr/bin/env python3
"""Fails when two parts of the program include each other, directly or through
others. A part is a header with its source of the same name (core/gores.h and
core/gores.cpp); a part depends on every other part whose header one of its
files includes with #include "...". Prints each cycle it finds.

Usage: include_cycles.py SOURCE_DIR
"""

import pathlib
import re
import sys

FOLDERS = ["core", "output", "cli", "ui", "app", "tests", "tools", "bench", "fuzz", "crosscheck"]
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def parts(root):
    """Each part's name (its path without the extension) and what it includes."""
    graph = {}
    for folder in FOLDERS:
        for path in sorted((root / folder).rglob("*")):
            if path.suffix not in (".h", ".cpp"):
                continue
            name = path.relative_to(root).with_suffix("").as_posix()
            included = graph.setdefault(name, set())
            for header in INCLUDE.findall(path.read_text(encoding="utf-8")):
                if (root / header).is_file():
                    included.add(pathlib.PurePosixPath(header).with_suffix("").as_posix())
            included.discard(name)
    return graph


def cycles(graph):
    """One cycle through every strongly connected group of parts (Tarjan)."""
    index, low, stack, on_stack, found = {}, {}, [], set(), []

    def visit(start):
        # An explicit stack: the graph may be deeper than Python's recursion limit.
        work = [(start, iter(sorted(graph.get(start, ()))))]
        index[start] = low[start] = len(index)
        stack.append(start)
        on_stack.add(start)
        while work:
            node, successors = work[-1]
            for successor in successors:
                if successor not in index:
                    index[successor] = low[successor] = len(index)
                    stack.append(successor)
                    on_stack.add(successor)
                    work.append((successor, iter(sorted(graph.get(successor, ())))))
                    break
                if successor in on_stack:
                    low[node] = min(low[node], index[successor])
            else:
                work.pop()
                if work:
                    low[work[-1][0]] = min(low[work[-1][0]], low[node])
                if low[node] == index[node]:
                    group = []
                    while True:
                        member = stack.pop()
                        on_stack.discard(member)
                        group.append(member)
                        if member == node:
                            break
                    if len(group) > 1:
                        found.append(path_through(graph, set(group)))

    for node in sorted(graph):
        if node not in index:
            visit(node)
    return found


def path_through(graph, group):
    """A closed path inside the group, from its first member back to it."""
    start = min(group)
    previous = {start: None}
    queue = [start]
    while queue:
        node = queue.pop(0)
        for successor in sorted(graph.get(node, ())):
            if successor == start:
                path = [node]
                while previous[path[-1]] is not None:
                    path.append(previous[path[-1]])
                return list(reversed(path)) + [start]
            if successor in group and successor not in previous:
                previous[successor] = node
                queue.append(successor)
    return sorted(group)


def main():
    root = pathlib.Path(sys.argv[1])
    found = cycles(parts(root))
    for cycle in found:
        print("parts that include each other: " + " -> ".join(cycle))
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
