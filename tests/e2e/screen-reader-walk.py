"""Walks the running program as a screen reader does, over AT-SPI: every control that takes the
focus has a name in the main window, the calendar, the calculator and the help viewer (each
opened through its menu item's press action); the calculator adds 7 + 5 through its keys' press
actions; a row's Save writes the buffer through its press action; the calendar's selected day
takes a screen reader's focus when the grid gets it and when an arrow key moves it.
Usage: screen-reader-walk.py PID HOME CLIP (CLIP: the text buffer 0 holds at start)."""

import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

pid, home, clip = int(sys.argv[1]), sys.argv[2], sys.argv[3]
problems = []


def fail(message):
    print(f"FAIL: {message}", file=sys.stderr)
    sys.exit(1)


def until(probe, seconds):
    """Polls probe until it gives a true value, or None after that long; the tree may change
    under a probe meanwhile. The last error a probe met is kept in until.error."""
    end = time.monotonic() + seconds
    until.error = None
    while time.monotonic() < end:
        try:
            found = probe()
            if found:
                return found
        except Exception as error:  # an object gone while it was read: read again
            until.error = error
        time.sleep(0.1)
    return None


def wait_for(what, probe, seconds=20):
    found = until(probe, seconds)
    if not found:
        fail(f"no {what} within {seconds} s" + (f" ({until.error})" if until.error else ""))
    return found


def children(node):
    return [node.getChildAtIndex(i) for i in range(node.childCount)]


def descendants(node):
    for child in children(node):
        if child is None:
            continue
        yield child
        # A list's or a table's items are its data, named by what they hold; the container is
        # the control (the year list alone has hundreds).
        if child.getRole() not in (pyatspi.ROLE_LIST, pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE_TABLE):
            yield from descendants(child)


def find(node, role, name=None):
    for child in descendants(node):
        if child.getRole() == role and name in (None, child.name):
            return child
    return None


def press(node, role, name):
    control = find(node, role, name)
    if control is None:
        fail(f"no control '{name}' in '{node.name}'")
    actions = control.queryAction()
    names = [actions.getName(i) for i in range(actions.nActions)]
    if "Press" not in names:
        fail(f"'{name}' has no press action, only {names}")
    actions.doAction(names.index("Press"))


focused = []  # (role, name, description) of each object that took the focus, as told


def on_focus(event):
    if event.detail1 == 1:
        focused.append((event.source.getRole(), event.source.name, event.source.description))


def told_focus(probe, seconds):
    """Lets the events told meanwhile arrive until probe holds, or that long."""
    end = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        if probe():
            return True
        time.sleep(0.05)
    return False


def day_focused(description_start):
    return lambda: any(role == pyatspi.ROLE_TABLE_CELL and description.startswith(description_start)
                       for role, _, description in focused)


def application():
    for app in children(pyatspi.Registry.getDesktop(0)):
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def window(app, title, holding=None):
    """The program's window of that name (any with None) that holds a button so named."""
    for top in children(app):
        if top is not None and title in (None, top.name) and (
                holding is None or find(top, pyatspi.ROLE_PUSH_BUTTON, holding) is not None):
            return top
    return None


def check_names(top, label):
    """Every shown control that takes the focus has a name a screen reader can say."""
    count = 0
    for node in descendants(top):
        states = node.getState()
        if not states.contains(pyatspi.STATE_FOCUSABLE) or not states.contains(pyatspi.STATE_VISIBLE):
            continue
        count += 1
        if not node.name.strip():
            parent = node.parent
            problems.append(f"{label}: a focusable {node.getRoleName()} has no name (in the"
                            f" {parent.getRoleName()} '{parent.name}', at"
                            f" {node.queryComponent().getExtents(pyatspi.WINDOW_COORDS)})")
    if count == 0:
        problems.append(f"{label}: no focusable control at all")
    print(f"ok: {label}: {count} focusable controls walked")


# Listened for from the start: the program tells only what someone listens for, and learns of a
# new listener through the registry a moment later.
pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
app = wait_for("application of pid %d on the accessibility bus" % pid, application)
main = wait_for("main window", lambda: next(
    (top for top in children(app) if top is not None and find(top, pyatspi.ROLE_TEXT, "Buffer 0")),
    None))
check_names(main, "main window")

# The row's Save, as a screen reader user reaches it: focus the box, Select all, Save.
box = wait_for("buffer 0 holding the clip", lambda: next(
    (t for t in [find(main, pyatspi.ROLE_TEXT, "Buffer 0")]
     if t is not None and t.queryText().getText(0, -1) == clip), None))
box.queryComponent().grabFocus()
wait_for("focus in buffer 0", lambda: box.getState().contains(pyatspi.STATE_FOCUSED), 5)
press(main, pyatspi.ROLE_PUSH_BUTTON, "Select all, buffer 0")
press(main, pyatspi.ROLE_PUSH_BUTTON, "Save, buffer 0")
saved = os.path.join(home, "pastoro.00")
wait_for("pastoro.00 from the row's Save", lambda: os.path.isfile(saved) and os.path.getsize(saved), 5)
with open(saved, "rb") as written:
    content = written.read()
if content != clip.encode() + b"\r\n":
    problems.append(f"the row's Save wrote {content!r}")
# The message line says so (for 5 s), as an alert a screen reader reads out.
wait_for("alert 'written to pastoro.00'",
         lambda: find(main, pyatspi.ROLE_ALERT, "written to pastoro.00"), 3)
print("ok: the row's Save is a press action and wrote pastoro.00")

press(main, pyatspi.ROLE_MENU_ITEM, "Calendar")
calendar = wait_for("calendar window", lambda: window(app, "Calendar Date Selection"))
check_names(calendar, "calendar")
grid = find(calendar, pyatspi.ROLE_TABLE)
if grid is None or grid.queryTable().nRows != 6 or grid.queryTable().nColumns != 7:
    fail("the calendar has no table of days")

# The selected day as a screen reader hears it: focused with the grid, then moved by Right.
def selected_day():
    for k in range(grid.childCount):
        cell = grid.getChildAtIndex(k)
        if cell.getState().contains(pyatspi.STATE_SELECTED):
            return cell
    return None


today = selected_day()
if today is None or not today.description:
    fail("the calendar has no selected day described by its date")


def in_calendar(*keys):
    """Activates the calendar's window (a focus inside goes nowhere while it is inactive) and
    types the keys there."""
    subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Calendar Date Selection$",
                    "windowactivate", "--sync", *(["key", "--clearmodifiers", *keys] if keys else [])],
                   check=False, stderr=subprocess.DEVNULL)


in_calendar()
grid.queryComponent().grabFocus()
if not told_focus(day_focused(today.description), 5):
    problems.append(f"the grid's focus did not reach its selected day '{today.description}'"
                    f" (focus told: {focused[-3:]})")
in_calendar("Right")
following = wait_for("a new selected day", lambda: next(
    (cell for cell in [selected_day()] if cell is not None and cell.name != today.name), None), 5)
if not told_focus(day_focused(following.description), 5):
    problems.append(f"Right did not move the focus to '{following.description}'"
                    f" (focus told: {focused[-3:]})")
else:
    print(f"ok: the calendar's focus went to '{today.description}', then '{following.description}'")

press(main, pyatspi.ROLE_MENU_ITEM, "Calculator")
calculator = wait_for("calculator window",
                      lambda: window(app, "Pastoro 2.10 Drag n drop Calculator"))
check_names(calculator, "calculator")
for key in ("7", "Plus", "5", "Equals"):
    press(calculator, pyatspi.ROLE_PUSH_BUTTON, key)
display = next((node for node in descendants(calculator) if node.description == "Display"), None)
if display is None:
    fail("the calculator has no control described as its display")


def display_reads_12():
    try:
        return float(display.name.strip()) == 12
    except ValueError:
        return False


if not until(display_reads_12, 5):
    problems.append(f"after 7 + 5 = the display reads '{display.name}'")
else:
    print(f"ok: 7 + 5 = through the keys' press actions reads '{display.name}'")

press(main, pyatspi.ROLE_MENU_ITEM, "Index")
helper = wait_for("help viewer", lambda: window(app, None, holding="Exit help"))
check_names(helper, "help viewer")

if problems:
    for problem in problems:
        print(f"FAIL: {problem}", file=sys.stderr)
    sys.exit(1)
print("ok: every window a screen reader walks names its focusable controls")
