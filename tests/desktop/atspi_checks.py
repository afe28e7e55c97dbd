#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The real program as a screen reader meets it through AT-SPI: the names,
texts, relations and states pyatspi reads, and the events it hears while
the program runs, driven by real keys and clicks (xdotool).

Run inside tests/desktop/a11y-session.sh, which provides the session and
accessibility buses; the argument is the program. Prints PASS/FAIL per check; exits 1 on
any failure, 77 (skipped) when the program never shows up on the bus.
"""

import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

SKIP = 77
MAIN_TITLE = "Земля - колебания тела в грвитационном поле"

failures = []
PROGRAM = None  # the program's process


def check(ok, what, detail=""):
    print(("PASS: " if ok else "FAIL: ") + what + (f" ({detail})" if detail and not ok else ""))
    if not ok:
        failures.append(what)
    return ok


def pump(seconds):
    """Lets pyatspi deliver the events that arrived, for the given time."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        while context.iteration(False):
            pass
        time.sleep(0.02)


def wait_for(predicate, timeout=10.0):
    deadline = time.monotonic() + timeout
    while True:
        value = predicate()
        if value or time.monotonic() > deadline:
            return value
        pump(0.1)


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True)


def key(name):
    xdotool("key", "--clearmodifiers", name)
    pump(0.3)


def click(accessible):
    """Clicks the middle of a control where AT-SPI says it lies."""
    box = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    xdotool("mousemove", "--sync", str(box.x + box.width // 2), str(box.y + box.height // 2), "click", "1")
    pump(0.3)


def window_title(window):
    """The window's UTF-8 title: WM_NAME is garbled when the program's
    locale is not installed, so xdotool's --name cannot be trusted."""
    shown = subprocess.run(["xprop", "-id", window, "-notype", "_NET_WM_NAME"], capture_output=True,
                           env={**os.environ, "LC_ALL": "C.UTF-8"}, text=True).stdout
    return shown.partition("=")[2].strip().strip('"')


def activate(title):
    """Activates the program's window of that title."""
    def window():
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(PROGRAM.pid)],
                               capture_output=True, text=True).stdout.split()
        return next((w for w in found if window_title(w) == title), None)
    found = wait_for(window)
    check(found is not None, f"window '{title}' is on the screen")
    if found:
        xdotool("windowactivate", "--sync", found)
    pump(0.3)


def walk(node, depth=0):
    """The tree below a node, itself first; hidden pages included."""
    if node is None or depth > 12:
        return
    yield node
    try:
        children = [node.getChildAtIndex(i) for i in range(node.childCount)]
    except Exception:  # the node went away under us (a closed box)
        return
    for child in children:
        yield from walk(child, depth + 1)


def find(root, role, name):
    for node in walk(root):
        try:
            if node.getRole() == role and node.name == name:
                return node
        except Exception:
            pass
    return None


def text_of(node):
    try:
        text = node.queryText()
        return text.getText(0, text.characterCount)
    except NotImplementedError:
        return ""


def all_text(node):
    """What a screen reader can read in a box: names and texts of all in it."""
    parts = []
    for item in walk(node):
        parts += [item.name, item.description, text_of(item)]
    return "\n".join(p for p in parts if p)


def states(node):
    return node.getState()


class Events:
    """The events heard, as (type, source's name, detail1) triples."""

    TYPES = ["object:", "window:"]

    def __init__(self):
        self.heard = []
        pyatspi.Registry.registerEventListener(self.on_event, *self.TYPES)

    def on_event(self, event):
        try:
            self.heard.append((event.type, event.source.name, event.detail1))
        except Exception:
            pass

    def clear(self):
        self.heard.clear()

    def seen(self, type_prefix, name, detail=None):
        return any(t.startswith(type_prefix) and n == name and detail in (None, d) for t, n, d in self.heard)


def find_application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        try:
            if app is not None and app.get_process_id() == pid:
                return app
        except Exception:
            pass
    return None


def window_of_role(app, roles, contains):
    """A top-level box of one of the roles whose text contains the words."""
    for window in app:
        try:
            if window is not None and window.getRole() in roles and contains in all_text(window):
                return window
        except Exception:
            pass
    return None


ALERT_ROLES = (pyatspi.ROLE_ALERT, pyatspi.ROLE_DIALOG)

SPEED_BUTTONS = [
    ("Заново", "A"), ("Старт", "P"), ("Таймер", "T"), ("Быстро", "F"), ("Нормально", "N"),
    ("Медлено", "S"), ("Реально", "R"), ("Максимум", "M"), ("Выход", "X"),
]

# The program writes numbers with its locale's decimal separator.
LOCALE = os.environ.get("LC_ALL") or os.environ.get("LC_NUMERIC") or os.environ.get("LANG", "")
POINT = "," if LOCALE.startswith("ru") else "."

# Caption label, readout's name, its text at start.
READOUTS = [
    ("Смещение:", "Смещение, км", "6370"),
    ("Скорость:", "Скорость, м/с", "0"),
    ("Ускорение:", "Ускорение, м/с²", f"9{POINT}8"),
    ("Время:", "Время, мин", "0"),
    ("Скорость в центре", "Скорость в центре, м/с", "7900"),
]


def related(node, relation_type):
    names = []
    for relation in node.getRelationSet():
        if relation.getRelationType() == relation_type:
            names += [relation.getTarget(i).name for i in range(relation.getNTargets())]
    return names


def check_speed_buttons(main):
    for caption, letter in SPEED_BUTTONS:
        name = f"{caption} ({letter})"
        check(find(main, pyatspi.ROLE_PUSH_BUTTON, name) is not None, f"speed button read as '{name}'")


def check_readouts_at_rest(main):
    for caption, name, value in READOUTS:
        readout = find(main, pyatspi.ROLE_LABEL, name)
        if not check(readout is not None, f"readout named '{name}'"):
            continue
        check(text_of(readout) == value, f"'{name}' reads '{value}'", f"reads '{text_of(readout)}'")
        labels = related(readout, pyatspi.RELATION_LABELLED_BY)
        check(labels == [caption], f"'{name}' labelled by '{caption}'", f"labelled by {labels}")
        label = find(main, pyatspi.ROLE_LABEL, caption)
        targets = related(label, pyatspi.RELATION_LABEL_FOR) if label else []
        check(targets == [name], f"'{caption}' is the label for '{name}'", f"label for {targets}")


def check_renamed(main, events, letter, before, after):
    """A key renames its button; the new name is read and announced."""
    button = find(main, pyatspi.ROLE_PUSH_BUTTON, before)
    check(button is not None, f"'{before}' before {letter}")
    events.clear()
    key(letter.lower())
    check(wait_for(lambda: events.seen("object:property-change:accessible-name", after)),
          f"'{before}' -> '{after}' announced as a name change after {letter}")
    check(button is not None and wait_for(lambda: button.name == after), f"the button now reads '{after}'",
          button.name if button else "")


def check_readouts_announced(main, events):
    """While the body falls, the four readouts that move say so, and read
    their new numbers."""
    pump(1.5)
    for _, name, start in READOUTS[:4]:
        check(events.seen("object:text-changed", name), f"'{name}' announces its changing text while running")
        readout = find(main, pyatspi.ROLE_LABEL, name)
        now = text_of(readout) if readout else ""
        check(now not in ("", start), f"'{name}' reads a new number while running", f"reads '{now}'")


def check_alert(app, events, trigger, contains, what, close_key="Return"):
    """The box that trigger() brings up must be read as an alert with its
    text, and announced as the window now active; closed by a key."""
    events.clear()
    trigger()
    box = wait_for(lambda: window_of_role(app, ALERT_ROLES, contains))
    if not check(box is not None, f"{what}: an alert box reading '{contains}'",
                 "boxes: " + ", ".join(f"{w.getRoleName()} '{all_text(w)}'" for w in app
                                       if w is not None and w.getRole() != pyatspi.ROLE_FRAME)):
        return None
    role = box.getRoleName()
    check(box.getRole() == pyatspi.ROLE_ALERT, f"{what}: role alert", f"role {role}")
    check(wait_for(lambda: events.seen("window:activate", box.name), 3), f"{what}: announced as '{box.name}' activated")
    if close_key:
        key(close_key)
        check(wait_for(lambda: window_of_role(app, ALERT_ROLES, contains) is None), f"{what}: closed by {close_key}")
    return box


def check_stopwatch(app, main, events):
    check_renamed(main, events, "T", "Таймер (T)", "Стоп (T)")
    pump(0.5)
    check_alert(app, events, lambda: key("t"), "в секундах:", "stopwatch report")


def check_error_box(app, main, events):
    edit = find(main, pyatspi.ROLE_TEXT, "Начальная высота, км")
    if not check(edit is not None, "the height edit is there"):
        return
    # Letters after the number; none of them is one of the buttons' keys.
    click(edit)
    key("End")
    xdotool("type", "--delay", "50", "qq")
    check_alert(app, events, lambda: key("Return"), "'6370qq' is not a valid floating point value.", "error box")
    key("Escape")  # the edit takes its last good value back


def selected_tabs(tabs):
    return [tab.name for tab in tabs if states(tab).contains(pyatspi.STATE_SELECTED)]


def shown_tabs(tabs):
    return [tab.name for tab in tabs if states(tab).contains(pyatspi.STATE_SHOWING)]


def check_information_window(app, main, events):
    click(find(main, pyatspi.ROLE_PUSH_BUTTON, "Дополнительно"))
    tab_list = wait_for(lambda: find(app, pyatspi.ROLE_PAGE_TAB_LIST, "Разделы"))
    if not check(tab_list is not None, "the information window's page list 'Разделы' is there"):
        return
    tabs = [tab for tab in tab_list if tab is not None and tab.getRole() == pyatspi.ROLE_PAGE_TAB]
    check(len(tabs) >= 2, "the page list has its tabs", f"{len(tabs)} tabs")
    window = tab_list
    while window.parent is not None and window.parent.getRole() != pyatspi.ROLE_APPLICATION:
        window = window.parent
    activate(window.name)
    for turn in range(len(tabs) + 1):
        shown = shown_tabs(tabs)
        selected = selected_tabs(tabs)
        if not check(len(shown) == 1 and selected == shown, f"page {turn}: the shown tab, and it alone, is selected",
                     f"shown {shown}, selected {selected}"):
            break
        events.clear()
        key("ctrl+Tab")
        now = (wait_for(lambda: [tab for tab in shown_tabs(tabs) if tab not in shown], 3) or [""])[0]
        check(now != "", f"page {turn}: Ctrl+Tab shows the next page, '{now}'")
        heard = lambda: [e for e in events.heard if e[0] == "object:state-changed:selected"]
        check(wait_for(lambda: events.seen("object:state-changed:selected", now, 1), 3),
              f"page {turn}: '{now}' announced as selected", f"heard {heard()}")
        check(events.seen("object:state-changed:selected", shown[0], 0),
              f"page {turn}: '{shown[0]}' announced as no longer selected", f"heard {heard()}")
        # The focus is on the page list, so the shown page's tab has it.
        check(events.seen("object:state-changed:focused", now, 1), f"page {turn}: the focus moves to '{now}'")
    key("Escape")


def check_exit_question(app, process, events):
    question = "Вы уверены, что хотите выйти?"
    ask = lambda: (activate(MAIN_TITLE), key("x"))
    check_alert(app, events, ask, question, "exit question", close_key="Escape")
    check(process.poll() is None, "Cancel keeps the program running")
    if check_alert(app, events, ask, question, "exit question again", close_key=None):
        key("Return")
    try:
        code = process.wait(10)
    except subprocess.TimeoutExpired:
        code = None
    check(code == 0, "OK ends the program", f"exit code {code}")


def main():
    global PROGRAM
    events = Events()
    process = PROGRAM = subprocess.Popen([sys.argv[1]])
    try:
        app = wait_for(lambda: find_application(process.pid), 20)
        if app is None:
            print("SKIPPED: the program did not appear on the accessibility bus (is Qt's bridge built in?)")
            return SKIP
        main_window = wait_for(lambda: find(app, pyatspi.ROLE_FRAME, MAIN_TITLE))
        if not check(main_window is not None, f"main window '{MAIN_TITLE}' is read"):
            return 1
        activate(MAIN_TITLE)
        check_speed_buttons(main_window)
        check_readouts_at_rest(main_window)
        check_renamed(main_window, events, "P", "Старт (P)", "Пауза (P)")
        check_readouts_announced(main_window, events)
        check_stopwatch(app, main_window, events)
        check_error_box(app, main_window, events)
        check_information_window(app, main_window, events)
        check_exit_question(app, process, events)
    finally:
        if process.poll() is None:
            process.kill()
            process.wait()
    print(f"{len(failures)} failed" if failures else "all passed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
