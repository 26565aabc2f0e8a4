#!/usr/bin/env python3
"""Reads the #include lines of every source of the programs' libraries and reports:

  - an include that runs against the arrows (a library including one it may not use),
  - a cycle between libraries,
  - a cycle between folders (a folder whose files include another's, which includes back).

The libraries and their arrows are those of docs/ARCHITECTURE.md; keep both in step with the
CMakeLists.txt files. Exit status 1 when an include runs back or libraries form a cycle; a
folder cycle inside one library is reported, and fails only with --strict.

Usage: tools/check-layers.py [--strict] [repository root]
"""
import os
import re
import sys

# Library -> folder (relative to the root). The longest folder that holds a file names its
# library.
LIBRARIES = {
    "kpv_core": "core",
    "kpv_config": "config",
    "kpv_net": "net",
    "kpv_ui_util": "ui/util",
    "kpv_controls": "ui/controls",
    "kpv_ui": "ui",
    "kpv_lot": "print/lot",
    "kpv_print": "print",
    "kpv_centralizer": "centralizer",
    "kpv_docforms": "tools/kpvdoc",
    "apps": "apps",
}

# Library -> the libraries it may include directly (the arrows). What they may include, it
# may include too.
ARROWS = {
    "kpv_core": [],
    "kpv_config": ["kpv_core"],
    "kpv_net": ["kpv_core"],
    "kpv_ui_util": ["kpv_core"],
    "kpv_controls": ["kpv_ui_util"],
    "kpv_ui": ["kpv_controls", "kpv_config", "kpv_net"],
    "kpv_lot": ["kpv_config"],
    "kpv_print": ["kpv_ui", "kpv_lot"],
    "kpv_centralizer": ["kpv_ui", "kpv_lot", "kpv_net"],
    "kpv_docforms": ["kpv_config"],
    "apps": ["kpv_print", "kpv_centralizer"],
}

SOURCE = re.compile(r"\.(h|hpp|cpp|cc)$")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def library_of(path):
    best = None
    for lib, folder in LIBRARIES.items():
        if path == folder or path.startswith(folder + "/"):
            if best is None or len(folder) > len(LIBRARIES[best]):
                best = lib
    return best


def reachable(lib):
    seen, todo = set(), list(ARROWS.get(lib, []))
    while todo:
        nxt = todo.pop()
        if nxt not in seen:
            seen.add(nxt)
            todo.extend(ARROWS.get(nxt, []))
    return seen


def cycles(graph):
    """Strongly connected components of more than one node (Tarjan, iterative)."""
    index, low, on_stack, stack, found = {}, {}, set(), [], []
    counter = 0
    for root in sorted(graph):
        if root in index:
            continue
        work = [(root, iter(sorted(graph.get(root, ()))))]
        index[root] = low[root] = counter
        counter += 1
        stack.append(root)
        on_stack.add(root)
        while work:
            node, children = work[-1]
            child = next(children, None)
            if child is not None:
                if child not in index:
                    index[child] = low[child] = counter
                    counter += 1
                    stack.append(child)
                    on_stack.add(child)
                    work.append((child, iter(sorted(graph.get(child, ())))))
                elif child in on_stack:
                    low[node] = min(low[node], index[child])
                continue
            work.pop()
            if work:
                low[work[-1][0]] = min(low[work[-1][0]], low[node])
            if low[node] == index[node]:
                component = []
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    component.append(member)
                    if member == node:
                        break
                if len(component) > 1:
                    found.append(sorted(component))
    return found


def main(argv):
    strict = "--strict" in argv
    args = [a for a in argv if a != "--strict"]
    root = os.path.abspath(args[0] if args else os.path.join(os.path.dirname(__file__), ".."))

    files = []
    for folder in sorted(set(LIBRARIES.values())):
        for base, dirs, names in os.walk(os.path.join(root, folder)):
            dirs.sort()
            for name in sorted(names):
                if SOURCE.search(name):
                    files.append(os.path.relpath(os.path.join(base, name), root))

    back, lib_graph, folder_graph, folder_edges = [], {}, {}, {}
    for path in files:
        lib = library_of(path)
        allowed = reachable(lib) | {lib}
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
            for number, line in enumerate(f, 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                target = match.group(1)
                if not os.path.exists(os.path.join(root, target)):
                    near = os.path.normpath(os.path.join(os.path.dirname(path), target))
                    if not os.path.exists(os.path.join(root, near)):
                        continue  # generated or outside the tree
                    target = near
                to_lib = library_of(target)
                if to_lib is None:
                    back.append(f"{path}:{number}: includes {target}, outside every library")
                    continue
                if to_lib not in allowed:
                    back.append(f"{path}:{number}: {lib} includes {target} ({to_lib}), against the arrows")
                if to_lib != lib:
                    lib_graph.setdefault(lib, set()).add(to_lib)
                src_dir, dst_dir = os.path.dirname(path), os.path.dirname(target)
                if src_dir != dst_dir:
                    folder_graph.setdefault(src_dir, set()).add(dst_dir)
                    folder_edges.setdefault((src_dir, dst_dir), f"{path}:{number}")

    lib_cycles = cycles(lib_graph)
    folder_cycles = cycles(folder_graph)
    print(f"{len(files)} sources in {len(LIBRARIES)} libraries read.")
    for line in back:
        print("back arrow: " + line)
    for component in lib_cycles:
        print("library cycle: " + " <-> ".join(component))
    for component in folder_cycles:
        members = set(component)
        print("folder cycle: " + " <-> ".join(component))
        for (src, dst), where in sorted(folder_edges.items()):
            if src in members and dst in members:
                print(f"    {src} -> {dst} (first at {where})")
    if not back and not lib_cycles and not folder_cycles:
        print("No include runs against the arrows; no cycle between libraries or folders.")
    elif not back and not lib_cycles:
        print("No include runs against the arrows; no cycle between libraries.")
    return 1 if back or lib_cycles or (strict and folder_cycles) else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
