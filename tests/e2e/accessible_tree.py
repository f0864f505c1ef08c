#!/usr/bin/python3
"""The game's window as a screen reader finds it on the accessibility bus.

    accessible_tree.py read PID [TITLE]  one line for each object in the window titled TITLE
                                         (the main window, "Quorvane", when none is named),
                                         depth first: its depth, role, name and description,
                                         separated by tabs; the role by pyatspi's name for
                                         it (ROLE_PUSH_BUTTON), since at-spi2-core's own
                                         names changed in Debian 13 ("button")
    accessible_tree.py press PID NAME    presses the push button named NAME through its action

Run with Debian's python3, where python3-pyatspi is installed. Exits 1 when the window is not
on the bus, 2 when the button or its press action is not there.
"""
import sys

import pyatspi


def game_window(pid, title="Quorvane"):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is None or app.get_process_id() != pid:
            continue
        for window in app:
            if window is not None and window.name == title:
                return window
    return None


def walk(node, depth=0):
    yield depth, node
    for child in node:
        if child is not None:
            yield from walk(child, depth + 1)


def main(argv):
    command, pid = argv[1], int(argv[2])
    title = argv[3] if command == "read" and len(argv) > 3 else "Quorvane"
    window = game_window(pid, title)
    if window is None:
        return 1
    if command == "read":
        for depth, node in walk(window):
            # Line breaks inside a text are shown as \n, to keep one object to a line.
            name = node.name.replace("\r", "").replace("\n", "\\n")
            description = node.description.replace("\r", "").replace("\n", "\\n")
            print(f"{depth}\t{pyatspi.Role(int(node.getRole()))}\t{name}\t{description}")
        return 0
    name = argv[3]
    for _, node in walk(window):
        if node.getRole() == pyatspi.ROLE_PUSH_BUTTON and node.name == name:
            action = node.queryAction()
            for i in range(action.nActions):
                if action.getName(i) == "Press":
                    action.doAction(i)
                    return 0
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
