#!/usr/bin/python3
"""The wizard as assistive technology and the keyboard meet it.

Starts a copy of the staged program folder under its own Xvfb and accessibility bus, lists
every control of each panel it visits with its role and name (failing on a control without a
name), and walks from the Welcome panel to the build panel on the demo project twice: once by
AT-SPI actions alone, once by the keyboard alone (Tab and Space through xdotool). On the way
through the demo's pages the first walk opens one object of each kind from the page grid (the
arrow keys and Enter) and lists the controls of its panel too.

    /usr/bin/python3 tests/a11y/walk.py build/Pagestead

Exits 77 (skipped) when no X server or accessibility bus can be started here.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

SKIP = 77
INNER = "PAGESTEAD_A11Y_INNER"
CONTROLS = {"push button", "toggle button", "radio button", "check box", "text", "password text",
            "combo box", "spin button", "tree", "tree table", "table", "list", "list box",
            "menu item", "page tab", "slider"}
BUILD_PANEL_FIELD = "Export folder:"  # the text box that only the build panel has
OBJECT_KINDS = 7  # text, picture, animation, video, table, gallery, slide show: all in the demo
STEPS = 40  # Next presses at most; the demo's pages are walked one by one
TIMEOUT = 20.0  # seconds to wait for the program to answer a step


def skip(reason):
    print("SKIPPED: " + reason)
    sys.exit(SKIP)


def wait_for(what, probe, timeout=TIMEOUT):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = probe()
        if value:
            return value
        time.sleep(0.1)
    raise AssertionError("gave up waiting for " + what)


# ---- AT-SPI reading --------------------------------------------------------------------------

def showing(node):
    import pyatspi
    try:
        return node.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return False


def walk(node, depth=0):
    """(depth, node) of every shown node under node, node first."""
    if node is None or not showing(node):
        return
    yield depth, node
    for i in range(node.childCount):
        try:
            child = node.getChildAtIndex(i)
        except Exception:
            continue
        yield from walk(child, depth + 1)


def is_control(node):
    role = node.getRoleName()
    return role in CONTROLS or (role == "filler" and node.childCount == 0)


def find(app, role, name):
    for _, node in walk(app):
        if node.getRoleName() == role and (node.name or "") == name:
            return node
    return None


def panel_title(app):
    """The title line of the frame: the first label shown."""
    for _, node in walk(app):
        if node.getRoleName() == "label" and node.name:
            return node.name
    return ""


def focused(app):
    """The control with the keyboard focus: the innermost focused node, as a widget whose focus
    goes on to another (a panel to its main control) says it is focused too. Items of lists and
    trees are left out: the current item of a view may keep its focused state after the focus
    has left the view."""
    import pyatspi
    found = None
    for _, node in walk(app):
        if node.getRoleName() in ("table cell", "list item", "tree item"):
            continue
        try:
            if node.getState().contains(pyatspi.STATE_FOCUSED):
                found = node
        except Exception:
            pass
    return found


def screen(app):
    """What the panel shows: the texts of every shown label (the title line, a page's name)."""
    return tuple(node.name or "" for _, node in walk(app) if node.getRoleName() == "label")


def list_controls(app, title, nameless):
    """Prints every shown node with its role and name; notes the controls without one, saying
    whether they lie in the panel area (the stacked panels) or in the window's frame."""
    print("== panel %r" % title)
    panel_depth = None
    for depth, node in walk(app):
        role, name = node.getRoleName(), node.name or ""
        print("  " * (depth + 1) + "[%s] %r" % (role, name))
        if panel_depth is not None and depth <= panel_depth:
            panel_depth = None
        if role == "layered pane" and panel_depth is None:
            panel_depth = depth
        if is_control(node) and not name.strip():
            where = "panel %r" % title if panel_depth is not None else "the frame"
            nameless.add(
                "%s in %s, place %d of its parent" % (role, where, node.getIndexInParent()))


def press(node):
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    for wanted in ("Press", "press", "Toggle", "toggle", "click"):
        if wanted in names:
            action.doAction(names.index(wanted))
            return
    raise AssertionError("%r (%s) has no press action: %s" % (node.name, node.getRoleName(), names))


# ---- the program -----------------------------------------------------------------------------

class Wizard:
    def __init__(self, staged, work, display):
        self.prog = os.path.join(work, "prog")
        home = os.path.join(work, "home")
        shutil.copytree(staged, self.prog, symlinks=True)
        os.makedirs(home)
        env = dict(os.environ, DISPLAY=display, HOME=home, QT_QPA_PLATFORM="xcb",
                   QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1",
                   XDG_STATE_HOME=os.path.join(home, "state"),
                   XDG_CONFIG_HOME=os.path.join(home, "config"))
        self.env = env
        self.demo = os.path.join(self.prog, "Examples", "demo.vgx")
        self.process = subprocess.Popen([os.path.join(self.prog, "Pagestead")], cwd=self.prog, env=env,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def app(self):
        import pyatspi

        def probe():
            desktop = pyatspi.Registry.getDesktop(0)
            for i in range(desktop.childCount):
                a = desktop.getChildAtIndex(i)
                if a is not None and a.get_process_id() == self.process.pid and find(a, "push button", "Next"):
                    return a
            return None
        return wait_for("the wizard on the accessibility bus", probe)

    def close(self):
        self.process.kill()
        self.process.wait()


def next_panel(app, title, go, timeout=TIMEOUT):
    """Runs go() and waits for what the panel shows to change (the panel of the pages shows
    one page after another under the same title); returns the title line."""
    before = screen(app)
    go()
    try:
        wait_for("the panel after %r" % title, lambda: screen(app) != before, timeout)
    except AssertionError as error:
        shown = ["[%s] %r" % (node.getRoleName(), node.name) for _, node in walk(app)
                 if node.getRoleName() in ("dialog", "alert", "label", "frame", "window")]
        focus = focused(app)
        shown.append("focus on %s" % ("[%s] %r" % (focus.getRoleName(), focus.name) if focus else "nothing"))
        raise AssertionError("%s; shown: %s" % (error, ", ".join(shown)))
    return panel_title(app)


def find_named(app, name):
    for _, node in walk(app):
        if (node.name or "") == name:
            return node
    return None


def grid_cursor(grid):
    """(row, column, what) of the page grid's cursor, from its description "Row r, column c:
    Text, selected"."""
    place, _, what = (grid.description or "").partition(": ")
    numbers = [int(word.rstrip(",")) for word in place.split() if word.rstrip(",").isdigit()]
    return (numbers[0], numbers[1], what.split(",")[0]) if len(numbers) == 2 else None


def visit_object_panels(wizard, app, display, kinds, nameless):
    """On a page panel: walks the grid's cursor over every cell with the arrow keys and opens,
    with Enter, the first object of each kind not yet seen; lists the controls of its panel and
    leaves it with Cancel."""
    window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(wizard.process.pid)],
                            check=True, capture_output=True, text=True, env=wizard.env).stdout.split()[0]
    subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True, env=wizard.env)
    page_title = panel_title(app)

    def grid():
        return tab_to(app, display, "filler", "Page grid")

    def move(node, key_name):
        before = grid_cursor(node)
        key(display, key_name)
        try:
            wait_for("the cursor to move", lambda: grid_cursor(node) != before, 1.0)
        except AssertionError:
            pass  # at the edge
        return grid_cursor(node)

    node = grid()
    wait_for("the grid's description", lambda: grid_cursor(node) is not None)
    # To the first cell: up while the row changes, then left while the column does.
    for key_name in ("Up", "Left"):
        while True:
            before = grid_cursor(node)
            if move(node, key_name) == before:
                break
    while True:
        row = grid_cursor(node)[0]
        while True:
            _, _, what = grid_cursor(node)
            if what != "empty" and what not in kinds:
                kinds.add(what)
                title = next_panel(app, page_title, lambda: key(display, "Return"))
                list_controls(app, title, nameless)
                next_panel(app, title, lambda: press(find(app, "push button", "Cancel")))
                node = grid()
            before = grid_cursor(node)
            if move(node, "Right") == before:
                break
        while grid_cursor(node)[1] > 1 and move(node, "Left")[1] > 1:
            pass
        if move(node, "Down")[0] == row:
            return


def walk_by_atspi(wizard, nameless, display):
    app = wizard.app()
    title = panel_title(app)
    visited = []
    kinds = set()
    for _ in range(STEPS):
        list_controls(app, title, nameless)
        visited.append(title)
        if len(kinds) < OBJECT_KINDS and find_named(app, "Page grid") is not None:
            visit_object_panels(wizard, app, display, kinds, nameless)
        if find(app, "text", BUILD_PANEL_FIELD):
            if len(kinds) < OBJECT_KINDS:
                raise AssertionError("the object panels opened were only those of %s" % sorted(kinds))
            return visited
        edit = find(app, "radio button", "Edit an existing project")
        if edit is not None:
            press(edit)
            box = wait_for("the project box", lambda: find(app, "text", "Project file name:"))
            box.queryEditableText().setTextContents(wizard.demo)
            wait_for("the typed path", lambda: box.queryText().getText(0, -1) == wizard.demo)
        title = next_panel(app, title, lambda: press(find(app, "push button", "Next")))
    raise AssertionError("no build panel after %s" % visited)


def key(display, *keys):
    subprocess.run(["xdotool"] + ["key", "--clearmodifiers"] + list(keys), check=True,
                   env=dict(os.environ, DISPLAY=display))


def tab_to(app, display, role, name):
    """Presses Tab until the focus is on the control; fails after a lap of 40 stops."""
    seen = []
    for _ in range(40):
        node = focused(app)
        if node is not None and node.getRoleName() == role and (node.name or "") == name:
            return node
        seen.append("[%s] %r" % (node.getRoleName(), node.name) if node is not None else "nothing")
        key(display, "Tab")
        time.sleep(0.15)
    raise AssertionError("on %r Tab never reached [%s] %r, only %s"
                         % (panel_title(app), role, name, ", ".join(dict.fromkeys(seen))))


def walk_by_keyboard(wizard, display):
    app = wizard.app()
    window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(wizard.process.pid)],
                            check=True, capture_output=True, text=True, env=wizard.env).stdout.split()[0]
    subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True, env=wizard.env)
    title = panel_title(app)
    visited = []
    for _ in range(STEPS):
        visited.append(title)
        if find(app, "text", BUILD_PANEL_FIELD):
            return visited
        if find(app, "radio button", "Edit an existing project") is not None:
            # Tab stops at the checked option of a group; the arrow moves to the other one.
            tab_to(app, display, "radio button", "Create a new project")
            key(display, "Down")
            tab_to(app, display, "radio button", "Edit an existing project")
            tab_to(app, display, "text", "Project file name:")
            key(display, "ctrl+a")
            subprocess.run(["xdotool", "type", "--delay", "20", wizard.demo], check=True, env=wizard.env)
            box = find(app, "text", "Project file name:")
            wait_for("the typed path", lambda: box.queryText().getText(0, -1) == wizard.demo)

        def go():
            tab_to(app, display, "push button", "Next")
            key(display, "space")
        try:
            title = next_panel(app, title, go, timeout=5.0)
        except AssertionError:
            # The window sees every key before its controls, and the template panel takes Space
            # (it opens and closes folders) wherever the focus is: Enter presses Next there.
            print("NOTE: Space on Next did nothing on %r; Enter pressed instead" % title)
            title = next_panel(app, title, lambda: key(display, "Return"))
    raise AssertionError("no build panel after %s" % visited)


def inner(staged):
    try:
        import pyatspi  # noqa: F401
    except ImportError:
        skip("python3-pyatspi is not installed")
    work = tempfile.mkdtemp(prefix="pagestead-a11y-")
    xvfb = bus = None
    try:
        read_fd, write_fd = os.pipe()
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "1280x900x24", "-nolisten", "tcp"],
                                pass_fds=(write_fd,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_fd)
        with os.fdopen(read_fd) as pipe:
            number = pipe.readline().strip()
        if not number:
            skip("Xvfb did not start")
        display = ":" + number
        os.environ["DISPLAY"] = display
        launcher = "/usr/libexec/at-spi-bus-launcher"
        if not os.path.exists(launcher):
            skip("at-spi2-core is not installed")
        bus = subprocess.Popen([launcher, "--launch-immediately"], stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
        time.sleep(1)
        import pyatspi
        try:
            pyatspi.Registry.getDesktop(0).childCount
        except Exception as error:
            skip("no accessibility bus: %s" % error)

        nameless = set()
        failures = []
        walks = [("by AT-SPI", "atspi", lambda wizard: walk_by_atspi(wizard, nameless, display)),
                 ("by keyboard", "keys", lambda wizard: walk_by_keyboard(wizard, display))]
        for label, folder, walk_wizard in walks:
            wizard = Wizard(staged, os.path.join(work, folder), display)
            try:
                visited = walk_wizard(wizard)
                print(label + ": " + " -> ".join(repr(t) for t in visited))
            except AssertionError as error:
                failures.append("%s: %s" % (label, error))
            finally:
                wizard.close()

        for entry in sorted(nameless):
            failures.append("control without a name: " + entry)
        for failure in failures:
            print("FAIL: " + failure)
        return 1 if failures else 0
    finally:
        for process in (bus, xvfb):
            if process is not None:
                process.terminate()
                process.wait()
        shutil.rmtree(work, ignore_errors=True)


def main():
    if len(sys.argv) != 2:
        print("usage: walk.py PROGRAM_FOLDER")
        return 2
    staged = os.path.abspath(sys.argv[1])
    if not os.access(os.path.join(staged, "Pagestead"), os.X_OK):
        print("no Pagestead in %s: build it first" % staged)
        return 1
    if os.environ.get(INNER):
        return inner(staged)
    for tool in ("Xvfb", "dbus-run-session", "xdotool"):
        if shutil.which(tool) is None:
            skip("%s is not installed" % tool)
    # A session bus of its own, so that nothing of the desktop's accessibility is touched.
    result = subprocess.run(["dbus-run-session", "--", sys.executable, os.path.abspath(__file__), staged],
                            env=dict(os.environ, **{INNER: "1"}))
    return result.returncode


if __name__ == "__main__":
    sys.exit(main())
