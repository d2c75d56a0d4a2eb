"""Fails when a source file includes one of a higher layer, or when includes form a cycle."""
import pathlib
import re
import sys

# Each folder and the folders it may include from, lowest layer first.
ALLOWED = {
    "core": {"core"},
    "data": {"core", "data"},
    "exchange": {"core", "data", "exchange"},
    "cli": {"core", "data", "exchange", "cli"},
    "desktop": {"core", "desktop"},
    "widgets": {"core", "desktop", "widgets"},
    "gui": {"core", "data", "exchange", "desktop", "widgets", "gui"},
}
INCLUDE = re.compile(r'^#include "([a-z_]+/[a-z0-9_/]+\.h)"', re.M)


def includes_of(root):
    graph = {}
    for folder in ALLOWED:
        for path in sorted((root / folder).glob("*.[ch]*")):
            graph[f"{folder}/{path.name}"] = INCLUDE.findall(path.read_text(errors="replace"))
    return graph


def upward_includes(graph):
    for source, targets in graph.items():
        layer = source.split("/")[0]
        for target in targets:
            if target.split("/")[0] not in ALLOWED[layer]:
                yield f"{source} includes {target}"


def cycles(graph):
    # A header and its own source are one unit.
    unit = lambda path: path.rsplit(".", 1)[0]
    edges = {}
    for source, targets in graph.items():
        edges.setdefault(unit(source), set()).update(unit(t) for t in targets if unit(t) != unit(source))
    state = {}

    def visit(node, trail):
        state[node] = "open"
        for nxt in sorted(edges.get(node, ())):
            if state.get(nxt) == "open":
                yield " -> ".join(trail[trail.index(nxt):] + [nxt])
            elif nxt not in state:
                yield from visit(nxt, trail + [nxt])
        state[node] = "done"

    for node in sorted(edges):
        if node not in state:
            yield from visit(node, [node])


def main():
    graph = includes_of(pathlib.Path(sys.argv[1]))
    faults = list(upward_includes(graph)) + [f"cycle: {c}" for c in cycles(graph)]
    print("\n".join(faults) or f"{len(graph)} files, every include runs downward, no cycle")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
