#!/usr/bin/python3
"""Reads the game's accessible tree through AT-SPI, from outside the game, as a screen reader
does, and presses its controls the same way. Prints JSON on standard output.

    atspi_probe.py tree                    every object of the game's windows
    atspi_probe.py press NAME [SECONDS]    the press action of the one showing object so named;
                                           with SECONDS, the name and description changes
                                           announced within that time
"""
import json
import sys
import time

import pyatspi
from gi.repository import GLib

APPLICATION = "Tessaro"


def game():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == APPLICATION:
            return app
    return None


def describe(obj):
    states = obj.getState()
    entry = {
        "role": obj.getRoleName(),
        "name": obj.name,
        "description": obj.description,
        "showing": states.contains(pyatspi.STATE_SHOWING),
        "enabled": states.contains(pyatspi.STATE_ENABLED),
    }
    try:
        text = obj.queryText()
        entry["text"] = text.getText(0, -1)
    except NotImplementedError:
        pass
    try:
        action = obj.queryAction()
        entry["actions"] = [action.getName(i) for i in range(action.nActions)]
    except NotImplementedError:
        pass
    return entry


def walk(obj, window, out):
    for i in range(obj.childCount):
        child = obj.getChildAtIndex(i)
        if child is None:
            continue
        entry = describe(child)
        entry["window"] = window
        out.append(entry)
        walk(child, window, out)


def tree():
    app = game()
    if app is None:
        return {"windows": [], "objects": []}
    windows, objects = [], []
    for i in range(app.childCount):
        window = app.getChildAtIndex(i)
        if window is None:
            continue
        entry = describe(window)
        windows.append(entry)
        walk(window, window.name, objects)
    return {"windows": windows, "objects": objects}


def pump(seconds):
    """Lets the events of `seconds` arrive."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        context.iteration(False)
        time.sleep(0.01)


def find_showing(obj, name, found):
    for i in range(obj.childCount):
        child = obj.getChildAtIndex(i)
        if child is None:
            continue
        if child.name == name and child.getState().contains(pyatspi.STATE_SHOWING):
            found.append(child)
        find_showing(child, name, found)


def press(name, listen_seconds):
    app = game()
    found = []
    if app is not None:
        find_showing(app, name, found)
    if len(found) != 1:
        return {"error": "%d showing objects named %r" % (len(found), name)}
    events = []

    def heard(event):
        events.append({"type": event.type, "source": event.source.name if event.source else None})

    kinds = ["object:property-change:accessible-description", "object:property-change:accessible-name"]
    if listen_seconds:
        pyatspi.Registry.registerEventListener(heard, *kinds)
        # The registry learns of the listener before the press is made.
        pump(0.3)
    action = found[0].queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in names:
        return {"error": "%r offers no press action: %r" % (name, names)}
    action.doAction(names.index("Press"))
    pump(listen_seconds)
    if listen_seconds:
        pyatspi.Registry.deregisterEventListener(heard, *kinds)
    return {"events": events}


def main():
    if len(sys.argv) >= 2 and sys.argv[1] == "tree":
        result = tree()
    elif len(sys.argv) in (3, 4) and sys.argv[1] == "press":
        result = press(sys.argv[2], float(sys.argv[3]) if len(sys.argv) == 4 else 0.0)
    else:
        sys.stderr.write(__doc__)
        return 2
    json.dump(result, sys.stdout)
    return 0


if __name__ == "__main__":
    sys.exit(main())
