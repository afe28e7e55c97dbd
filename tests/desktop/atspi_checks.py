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
    """The events heard, as (type, source's name, detail1) triples; the
    texts inserted, as (source's name, text) pairs."""

    TYPES = ["object:", "window:"]

    def __init__(self):
        self.heard = []
        self.inserted = []
        self.notices = 0  # events of the windows' notifications (what a command did, the notices)
        pyatspi.Registry.registerEventListener(self.on_event, *self.TYPES)

    def on_event(self, event):
        try:
            if event.source.getRole() == pyatspi.ROLE_NOTIFICATION:
                self.notices += 1
            self.heard.append((event.type, event.source.name, event.detail1))
            if event.type.startswith("object:text-changed:insert"):
                self.inserted.append((event.source.name, str(event.any_data)))
        except Exception:
            pass

    def clear(self):
        self.heard.clear()
        self.inserted.clear()
        self.notices = 0

    def seen(self, type_prefix, name, detail=None):
        return any(t.startswith(type_prefix) and n == name and detail in (None, d) for t, n, d in self.heard)

    def seen_readout(self, type_prefix, quantity):
        """A readout is named by its quantity and the number it shows."""
        return any(t.startswith(type_prefix) and is_readout(n, quantity) for t, n, _ in self.heard)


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


def is_readout(name, quantity):
    return name is not None and name.startswith(quantity + ": ")


def find_readout(root, quantity):
    for node in walk(root):
        try:
            if node.getRole() == pyatspi.ROLE_LABEL and is_readout(node.name, quantity):
                return node
        except Exception:
            pass
    return None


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
        readout = find_readout(main, name)
        if not check(readout is not None, f"readout named '{name}: …'"):
            continue
        # The quantity, its unit and the number in the name; the text as shown.
        check(readout.name == f"{name}: {value}", f"readout named '{name}: {value}'", f"named '{readout.name}'")
        check(text_of(readout) == value, f"'{name}' reads '{value}'", f"reads '{text_of(readout)}'")
        labels = related(readout, pyatspi.RELATION_LABELLED_BY)
        check(labels == [caption], f"'{name}' labelled by '{caption}'", f"labelled by {labels}")
        label = find(main, pyatspi.ROLE_LABEL, caption)
        targets = related(label, pyatspi.RELATION_LABEL_FOR) if label else []
        check(targets == [readout.name], f"'{caption}' is the label for '{name}'", f"label for {targets}")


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
        check(events.seen_readout("object:text-changed", name), f"'{name}' announces its changing text while running")
        readout = find_readout(main, name)
        now = text_of(readout) if readout else ""
        check(now not in ("", start), f"'{name}' reads a new number while running", f"reads '{now}'")
        # The number moves on between two questions: the name read between
        # two readings of the text says one of them.
        named = readout.name if readout else ""
        after = text_of(readout) if readout else ""
        check(named in (f"{name}: {now}", f"{name}: {after}"), f"'{name}' is named with the number it shows",
              f"named '{named}', showing '{now}', then '{after}'")


# Events a second, in all, that a screen reader keeps up with while the
# body moves (it fell behind at some three hundred), the notices of what
# happens included; and those of the readouts and bars alone.
EVENT_BUDGET = 12.0
READOUT_BUDGET = 5.0
PRESETS = [("F", "Быстро"), ("N", "Нормально"), ("S", "Медлено"), ("R", "Реально")]


def events_a_second(events, seconds=5.0):
    """All the events a second, and those not of a notification."""
    events.clear()
    pump(seconds)
    heard = len([e for e in events.heard if e[0].startswith("object:")])
    return heard / seconds, (heard - events.notices) / seconds


def check_pace(main, events):
    """At every preset the moving readouts and bars keep within the budget,
    and still tell that they move."""
    for letter, preset in PRESETS:
        key(letter.lower())
        pump(2)  # past the news of the preset itself
        rate, readouts = events_a_second(events)
        check(rate <= EVENT_BUDGET, f"running at '{preset}', notices on: at most {EVENT_BUDGET} events a second, "
              f"heard {rate}")
        check(readouts <= READOUT_BUDGET, f"running at '{preset}': the readouts at most {READOUT_BUDGET} a second, "
              f"heard {readouts}")
        moving = [name for _, name, _ in READOUTS[:4] if events.seen_readout("object:text-changed", name)]
        check(len(moving) > 0, f"running at '{preset}': the readouts still tell that they change")
    key("n")


def check_trailing_news(main, events):
    """Paused, each readout's last news is the text it shows."""
    events.clear()
    key("p")
    pump(3)  # the readouts come to rest
    for _, name, _ in READOUTS[:4]:
        readout = find_readout(main, name)
        told = [text for source, text in events.inserted if is_readout(source, name)]
        shown = text_of(readout) if readout else None
        check(told[-1:] == [shown], f"paused: '{name}' last told what it shows, '{shown}'", f"told {told}")
    key("p")


def check_start_focus(main):
    """At start-up the focus is on the picture panel, which is focusable."""
    panel = find(main, pyatspi.ROLE_PANEL, "Планета с тоннелем")
    if not check(panel is not None, "the picture panel is there"):
        return
    now = states(panel)
    check(now.contains(pyatspi.STATE_FOCUSED), "the picture panel has the focus at start-up")
    check(now.contains(pyatspi.STATE_FOCUSABLE), "the focused picture panel is focusable")


# Name, least and greatest value, step, and the information window's page
# that holds it (None: the main window).
SPIN_EDITS = [("Интервал таймера, ×10 мс", 1, 100, 1, None), ("Модельных секунд за шаг", 1, 200, 2, None),
              ("Угол между концами тоннеля, градусы", 1, 180, 1, "Хорда - сравнение")]


def check_spin_edits(root, events, page=None):
    """Each edit with its up-down, in the main window or on the page, is one
    spin button whose value the arrows step and which says so."""
    for name, least, most, increment, on in SPIN_EDITS:
        if on != page:
            continue
        spin = find(root, pyatspi.ROLE_SPIN_BUTTON, name)
        if not check(spin is not None, f"'{name}' is a spin button"):
            continue
        value = spin.queryValue()
        check((value.minimumValue, value.maximumValue) == (least, most),
              f"'{name}' holds a value from {least} to {most}", f"{value.minimumValue}..{value.maximumValue}")
        check(text_of(spin) == str(int(value.currentValue)), f"'{name}' reads its value",
              f"text '{text_of(spin)}', value {value.currentValue}")
        spin.queryComponent().grabFocus()
        wait_for(lambda: states(spin).contains(pyatspi.STATE_FOCUSED), 3)
        for arrow, step in (("Up", increment), ("Down", -increment)):
            before = int(value.currentValue)
            events.clear()
            key(arrow)
            check(wait_for(lambda: int(value.currentValue) == before + step, 3),
                  f"'{name}': {arrow} steps the value to {before + step}", f"value {value.currentValue}")
            check(wait_for(lambda: events.seen("object:property-change:accessible-value", name), 3),
                  f"'{name}': {arrow} announced as a value change")
            check(text_of(spin) == str(before + step), f"'{name}': {arrow} shows {before + step}",
                  f"reads '{text_of(spin)}'")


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


def extents(node):
    return node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)


def inside(inner, outer):
    return (outer.x <= inner.x and inner.x + inner.width <= outer.x + outer.width
            and outer.y <= inner.y and inner.y + inner.height <= outer.y + outer.height)


def overlap(a, b):
    return a.x < b.x + b.width and b.x < a.x + a.width and a.y < b.y + b.height and b.y < a.y + a.height


def check_tab_extents(tab_list, tabs):
    """Each tab lies where it is drawn: in the strip along the list's left
    edge, apart from the others, whether its page is shown or not."""
    strip = extents(tab_list)
    boxes = [(tab.name, extents(tab)) for tab in tabs]
    for name, box in boxes:
        check(box.width > 0 and box.height > 0 and inside(box, strip) and box.width * 4 < strip.width,
              f"tab '{name}' lies in the tab strip", f"tab {tuple(box)}, list {tuple(strip)}")
    crossing = [(a, b) for i, (a, p) in enumerate(boxes) for b, q in boxes[i + 1:] if overlap(p, q)]
    check(not crossing, "the tabs lie apart", f"overlapping {crossing}")


def show_page(tabs, name):
    for _ in range(len(tabs) + 1):
        if shown_tabs(tabs) == [name]:
            return True
        key("ctrl+Tab")
    return shown_tabs(tabs) == [name]


READ_ONLY_PAGES = ["О программе", "Плотность - таблица", "Температура - таблица", "Ускорение - таблица",
                   "Падение - сравнение", "Хорда - сравнение"]


# The pages whose balls follow the body.
LIVE_PAGES = ["Падение - сравнение", "Хорда - сравнение"]


def line_at_caret(text):
    line = text.getTextAtOffset(text.caretOffset, pyatspi.TEXT_BOUNDARY_LINE_START)
    return line[0].rstrip("\n")


def check_read_only_pages(app, tabs, events):
    """The keys move a caret through each read-only page, line by line; the
    density table is read row by row."""
    for page in READ_ONLY_PAGES:
        if not check(show_page(tabs, page), f"page '{page}' shown"):
            continue
        box = next((node for node in walk(app) if node.name == page and node.getRole() == pyatspi.ROLE_TEXT
                    and states(node).contains(pyatspi.STATE_SHOWING)), None)
        if not check(box is not None, f"'{page}': its text is there"):
            continue
        box.queryComponent().grabFocus()
        check(wait_for(lambda: states(box).contains(pyatspi.STATE_FOCUSED), 3), f"'{page}': the text takes the focus")
        key("ctrl+Home")
        text = box.queryText()
        first = line_at_caret(text)
        events.clear()
        key("Down")
        check(wait_for(lambda: text.caretOffset > 0, 3), f"'{page}': Down moves the caret", f"at {text.caretOffset}")
        check(events.seen("object:text-caret-moved", page), f"'{page}': the caret's move is announced")
        second_offset = text.caretOffset
        key("Down")
        check(text.caretOffset > second_offset, f"'{page}': Down again moves it on a line",
              f"{second_offset} then {text.caretOffset}")
        check(line_at_caret(text) != first, f"'{page}': the caret's line is another one", first)
    if show_page(tabs, "Плотность - таблица"):
        box = next((node for node in walk(app) if node.name == "Плотность - таблица"
                    and node.getRole() == pyatspi.ROLE_TEXT), None)
        if not check(box is not None, "the density table's text is there"):
            return
        box.queryComponent().grabFocus()
        pump(0.3)
        key("ctrl+Home")
        text = box.queryText()
        rows = []
        for _ in range(30):
            key("Down")
            rows.append(" ".join(line_at_caret(text).split()))
        check("0 2600 КОРА" in rows and "10 2700" in rows, "the density table is read row by row",
              f"lines {rows}")


# Each page and the name of its text box (the pages' own boxes bear the page's name).
LINE_PAGES = [(page, page) for page in READ_ONLY_PAGES] + [("Плотность - график", "Пояснение к графику")]


def shown_box(app, name):
    return next((node for node in walk(app) if node.name == name and node.getRole() == pyatspi.ROLE_TEXT
                 and states(node).contains(pyatspi.STATE_SHOWING)), None)


def check_line_extents(app, tabs):
    """Each box reports its lines as laid out: the lines the box shows lie
    one below the other, inside it, and the caret's Down goes to the next
    of them, on every page."""
    for page, name in LINE_PAGES:
        if not check(show_page(tabs, page), f"page '{page}' shown"):
            continue
        box = shown_box(app, name)
        if not check(box is not None, f"'{name}': its text is there"):
            continue
        area = extents(box)
        text = box.queryText()
        lines = []
        offset = 0
        while len(lines) < 12:
            line, start, end = text.getTextAtOffset(offset, pyatspi.TEXT_BOUNDARY_LINE_START)
            if end <= start or start < offset:
                break
            x, y, w, h = text.getCharacterExtents(start, pyatspi.DESKTOP_COORDS)
            lines.append((start, end, y, h, line))
            offset = end
        shown = [item for item in lines if item[2] + item[3] <= area.y + area.height]
        check(len(shown) >= 2, f"'{name}': at least two lines shown", f"lines {[l[4] for l in lines]}")
        tops = [item[2] for item in shown]
        check(all(a < b for a, b in zip(tops, tops[1:])), f"'{name}': each line lies below the one before",
              f"tops {tops}")
        check(all(area.y <= top < area.y + area.height for top in tops), f"'{name}': the lines lie in the box",
              f"tops {tops}, box {tuple(area)}")
        box.queryComponent().grabFocus()
        wait_for(lambda: states(box).contains(pyatspi.STATE_FOCUSED), 3)
        key("ctrl+Home")
        key("Down")
        if len(lines) >= 2:
            check(wait_for(lambda: text.caretOffset == lines[1][0], 3),
                  f"'{name}': Down goes to the second line reported", f"caret {text.caretOffset}, line {lines[1][:2]}")


def check_tab_after_max(app, tab_list, tabs, events):
    """M with the focus on the fall page's tab rewrites the page's text,
    whose caret was left down the box: the box, unfocused, tells nothing of
    its caret, and Tab is heard."""
    page = "Падение - сравнение"
    if not check(show_page(tabs, page), f"page '{page}' shown"):
        return
    box = shown_box(app, page)
    if not check(box is not None, f"'{page}': its text is there"):
        return
    # Another start height first, so that M changes it and the page's text.
    window = tab_list
    while window.parent is not None and window.parent.getRole() != pyatspi.ROLE_APPLICATION:
        window = window.parent
    activate(MAIN_TITLE)
    height = find(app, pyatspi.ROLE_TEXT, "Начальная высота, км")
    if height is not None:
        click(height)
        key("ctrl+a")
        for digit in "5000":
            key(digit)
        key("Return")
    activate(window.name)
    box.queryComponent().grabFocus()
    wait_for(lambda: states(box).contains(pyatspi.STATE_FOCUSED), 3)
    key("ctrl+Home")
    key("Down")
    key("Down")
    check(box.queryText().caretOffset > 0, f"'{page}': the caret is down the box")
    tab_list.queryComponent().grabFocus()
    check(wait_for(lambda: not states(box).contains(pyatspi.STATE_FOCUSED), 3), f"'{page}': the focus on the tab")
    events.clear()
    key("m")
    pump(1)
    caret = [e for e in events.heard if e[0].startswith(("object:text-caret-moved", "object:text-selection-changed"))]
    check(not caret, "M on the fall page: no unfocused box tells of its caret", f"heard {caret}")
    events.clear()
    key("Tab")
    check(wait_for(lambda: any(t == "object:state-changed:focused" and d == 1 for t, _, d in events.heard), 3),
          "Tab after M: the new focus is announced", f"heard {events.heard}")
    key("shift+Tab")


# A page, the start of its graph's name, and of the graph's description.
GRAPHS = [("Плотность - график", "График плотности Земли", "ρ(r): "),
          ("Падение - сравнение", "График y(t)", "y(t): однородная "),
          ("Падение - сравнение", "График g(r)", "g(r): однородная "),
          ("Хорда - сравнение", "График времени из конца в конец", "Время из конца в конец от угла")]


def check_graphs_described(app, tabs):
    for page, name, description in GRAPHS:
        if not check(show_page(tabs, page), f"page '{page}' shown"):
            continue
        graph = next((node for node in walk(app) if node.getRole() == pyatspi.ROLE_IMAGE
                      and (node.name or "").startswith(name)), None)
        if not check(graph is not None, f"graph '{name}…' is there"):
            continue
        told = graph.description or ""
        check(told.startswith(description) and any(c.isdigit() for c in told),
              f"graph '{name}…' described with its numbers", f"described '{told}'")


def check_page_pace(tabs, events, page):
    """With a live page shown while the body moves at "Нормально", the balls
    that follow it keep within the budget as well."""
    if not check(show_page(tabs, page), f"page '{page}' shown"):
        return
    window = tabs[0]
    while window.parent is not None and window.parent.getRole() != pyatspi.ROLE_APPLICATION:
        window = window.parent
    activate(MAIN_TITLE)
    key("n")
    key("p")
    activate(window.name)
    pump(2)
    rate, _ = events_a_second(events)
    check(rate <= EVENT_BUDGET, f"'{page}' shown, running, notices on: at most {EVENT_BUDGET} events a second, "
          f"heard {rate}")
    activate(MAIN_TITLE)
    key("p")
    activate(window.name)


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
    check_tab_extents(tab_list, tabs)
    check_read_only_pages(app, tabs, events)
    check_line_extents(app, tabs)
    check_tab_after_max(app, tab_list, tabs, events)
    check_graphs_described(app, tabs)
    if check(show_page(tabs, "Хорда - сравнение"), "page 'Хорда - сравнение' shown"):
        check_spin_edits(app, events, "Хорда - сравнение")
    for page in LIVE_PAGES:
        check_page_pace(tabs, events, page)
    key("Escape")


# A command's letter (or Enter in the start height's edit), and what the
# program then announces: the buttons never take the focus, so this is what
# a reader hears of the command.
COMMANDS = [("p", "Старт"), ("p", "Пауза"), ("a", "Заново, 6370 км"), ("f", "Быстро: 10 мс, 150 с"),
            ("n", "Нормально: 30 мс, 30 с"), ("Return", "Заново, 5000 км"), ("m", "Максимум, 6370 км")]


def check_commands_announced(main, events):
    """With the focus in the start height's edit, each command is told by a
    notification, and the focus stays in the edit."""
    activate(MAIN_TITLE)
    height = find(main, pyatspi.ROLE_TEXT, "Начальная высота, км")
    if not check(height is not None, "the start height's edit is there"):
        return
    click(height)
    for command, said in COMMANDS:
        if command == "Return":
            key("ctrl+a")
            for digit in "5000":
                key(digit)
        events.clear()
        key(command)
        check(wait_for(lambda: any(n == said for _, n, _ in events.heard), 3),
              f"'{command}' is announced as '{said}'", f"heard {sorted({n for _, n, _ in events.heard})}")
    check(states(height).contains(pyatspi.STATE_FOCUSED), "the focus stays in the start height's edit")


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
        check_start_focus(main_window)
        check_speed_buttons(main_window)
        check_readouts_at_rest(main_window)
        check_renamed(main_window, events, "P", "Старт (P)", "Пауза (P)")
        check_readouts_announced(main_window, events)
        check_pace(main_window, events)
        check_trailing_news(main_window, events)
        check_stopwatch(app, main_window, events)
        check_error_box(app, main_window, events)
        check_spin_edits(main_window, events)
        check_information_window(app, main_window, events)
        check_commands_announced(main_window, events)
        check_exit_question(app, process, events)
    finally:
        if process.poll() is None:
            process.kill()
            process.wait()
    print(f"{len(failures)} failed" if failures else "all passed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
