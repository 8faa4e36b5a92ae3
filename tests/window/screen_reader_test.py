#!/usr/bin/python3
"""The study list as a screen reader reads and works it.

Runs the window program on a sample plan under a private X server, a private session bus and
the accessibility bus, and reads the program through AT-SPI with the library screen readers
use (pyatspi): the study list must be a table with its name, its column headers and a row per
entry, whose selection is the window's and whose row commands change the plan.

    screen_reader_test.py PROGRAM PLAN

Exits 77 (skipped) only when this machine lacks the X server, the buses or pyatspi;
scripts/install-deps.sh installs them.
"""

import os
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest
import warnings

SKIPPED = 77
BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
# Generous, for a sanitizer build on a busy machine.
STARTUP_SECONDS = 90
CHANGE_SECONDS = 20

HEADERS = ["ימי השבוע", "תאריך", "שעה", "משך", "לימוד בספר", "התחל ב/לפי", "פרטי התחלה",
           "כמות", "של", "סיום", "מצב"]
# The sample plan's rows by their book column, and some of their cells (row, column, text).
BOOKS = ["תורה", "משניות", "תלמוד בבלי", 'קיצור שו"ע']
CELLS = [(0, 6, "פרשת שמות"), (1, 0, "א,ב,ג,ד,ה"), (2, 2, "20:00"),
         (2, 6, 'דף ב\' ע"א - מוגבל למסכת'), (3, 8, "סעיפים")]
TABLE_NAME = "רשימת הלימוד"


def missing_tools():
    missing = [tool for tool in ("Xvfb", "dbus-daemon") if not shutil.which(tool)]
    if not os.access(BUS_LAUNCHER, os.X_OK):
        missing.append(BUS_LAUNCHER)
    try:
        import gi
        gi.require_version("Atspi", "2.0")
        import pyatspi  # noqa: F401  (only whether it loads)
    except (ImportError, ValueError):
        missing.append("pyatspi")
    return missing


class ProgramEnded(Exception):
    pass


def wait_for(condition, seconds, what):
    deadline = time.monotonic() + seconds
    while True:
        try:
            result = condition()
        except ProgramEnded:
            raise
        except Exception:  # an element that went away while it was read: read again
            result = None
        if result:
            return result
        if time.monotonic() > deadline:
            raise AssertionError("timed out waiting for " + what)
        pump_events()
        time.sleep(0.1)


def pump_events():
    from gi.repository import GLib
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def read_line(fd, seconds):
    """The first line a child writes to a pipe, such as the display or the bus it chose. The
    line is read to its end: a child may write it in parts, and fails if the pipe closes first."""
    deadline = time.monotonic() + seconds
    text = b""
    while not text.endswith(b"\n"):
        ready, _, _ = select.select([fd], [], [], max(0, deadline - time.monotonic()))
        part = os.read(fd, 4096) if ready else b""
        if not part:
            raise RuntimeError("no line on the pipe, only %r" % text)
        text += part
    return text.decode().strip()


class Desktop:
    """A private X server, session bus and accessibility bus, and the program on them.

    Each child starts a session of its own, so that stopping it stops what it started."""

    def __init__(self, program, plan):
        self.folder = tempfile.mkdtemp(prefix="darvona-a11y-")
        self.children = []
        self.program, self.plan = program, plan

    def start(self):
        # Everything keeps its files in the test's own folder: nothing of the user's is read or
        # written, and tests running side by side do not meet.
        home = os.path.join(self.folder, "home")
        runtime = os.path.join(self.folder, "runtime")
        os.makedirs(home)
        os.makedirs(runtime, mode=0o700)
        env = dict(os.environ)
        for name in ("AT_SPI_BUS_ADDRESS", "XAUTHORITY", "WAYLAND_DISPLAY"):
            env.pop(name, None)
        env.update({"HOME": home, "XDG_CONFIG_HOME": os.path.join(home, ".config"),
                    "XDG_DATA_HOME": os.path.join(home, ".local/share"),
                    "XDG_CACHE_HOME": os.path.join(home, ".cache"), "XDG_RUNTIME_DIR": runtime})
        # Without -noreset the server starts over whenever its last client leaves, as the bus
        # launcher does after marking the screen, and refuses the program meanwhile.
        env["DISPLAY"] = ":" + self.spawn_reporting(
            "Xvfb", ["Xvfb", "-displayfd", "{fd}", "-screen", "0", "1600x1000x24", "-nolisten",
                     "tcp", "-noreset"], env)
        env["DBUS_SESSION_BUS_ADDRESS"] = self.spawn_reporting(
            "session-bus", ["dbus-daemon", "--session", "--nofork", "--print-address={fd}"], env)
        self.spawn("bus-launcher", [BUS_LAUNCHER, "--launch-immediately"], env)
        # The client library finds the accessibility bus through these when it first loads.
        os.environ.update({k: env[k] for k in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS")})
        os.environ.pop("AT_SPI_BUS_ADDRESS", None)
        env.update({"QT_QPA_PLATFORM": "xcb", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
                    "QT_ACCESSIBILITY": "1"})
        plan = os.path.join(self.folder, os.path.basename(self.plan))
        shutil.copyfile(self.plan, plan)
        self.spawn("program", [self.program, plan], env)

    def log_path(self, name):
        return os.path.join(self.folder, name + ".log")

    def spawn(self, name, command, env, pass_fds=()):
        with open(self.log_path(name), "wb") as log:
            child = subprocess.Popen(command, env=env, stdin=subprocess.DEVNULL, stdout=log,
                                     stderr=subprocess.STDOUT, pass_fds=pass_fds,
                                     start_new_session=True)
        child.name = name
        self.children.append(child)
        return child

    def spawn_reporting(self, name, command, env):
        """Starts a child that writes where it listens to a pipe; returns what it wrote."""
        read_end, write_end = os.pipe()
        try:
            self.spawn(name, [part.format(fd=write_end) for part in command], env,
                       pass_fds=(write_end,))
            os.close(write_end)
            return read_line(read_end, 30)
        finally:
            os.close(read_end)

    def output(self):
        """What every child wrote, for a failure's message."""
        texts = []
        for child in self.children:
            with open(self.log_path(child.name), "rb") as log:
                state = "running" if child.poll() is None else "ended with %s" % child.returncode
                texts.append("--- %s (%s):\n%s" % (child.name, state,
                                                    log.read().decode(errors="replace")))
        return "\n".join(texts)

    def program_running(self):
        return self.children[-1].poll() is None

    def stop(self):
        for child in reversed(self.children):
            if child.poll() is None:
                os.killpg(child.pid, signal.SIGTERM)
                try:
                    child.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    os.killpg(child.pid, signal.SIGKILL)
                    child.wait()
        shutil.rmtree(self.folder, ignore_errors=True)


def find(root, role, name, skip_roles):
    """The first element breadth first with the role and name, not looking inside skip_roles."""
    queue = [root]
    while queue:
        element = queue.pop(0)
        if element.getRole() == role and element.name == name:
            return element
        if element.getRole() in skip_roles:
            continue
        queue.extend(element.getChildAtIndex(i) for i in range(element.childCount))
    return None


class StudyListTest(unittest.TestCase):
    """One program for all the tests, which run in name order: reading, selecting, working."""

    @classmethod
    def setUpClass(cls):
        cls.desktop = Desktop(PROGRAM, PLAN)
        cls.addClassCleanup(cls.desktop.stop)
        try:
            cls.desktop.start()
            import pyatspi
            cls.pyatspi = pyatspi
            app = wait_for(cls.program_on_the_bus, STARTUP_SECONDS, "the program on the bus")
            # The window loads the plan once it shows; the table is there when its rows are.
            cls.table = wait_for(lambda: cls.table_of(app), STARTUP_SECONDS,
                                 "the loaded study list")
            cls.rows = cls.table.queryTable()
        except Exception as error:
            raise AssertionError("%s\n%s" % (error, cls.desktop.output())) from error

    @classmethod
    def program_on_the_bus(cls):
        if not cls.desktop.program_running():
            raise ProgramEnded("the program ended early:\n" + cls.desktop.output())
        desktop = cls.pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == "Darvona":
                return app
        return None

    @classmethod
    def table_of(cls, app):
        role = cls.pyatspi.role
        skipped = (role.ROLE_COMBO_BOX, role.ROLE_LIST, role.ROLE_MENU_BAR, role.ROLE_TABLE)
        table = find(app, role.ROLE_TABLE, TABLE_NAME, skipped)
        return table if table and table.queryTable().nRows == len(BOOKS) else None

    def book_column(self):
        return [self.rows.getAccessibleAt(r, 4).name for r in range(self.rows.nRows)]

    def button(self, name):
        role = self.pyatspi.role
        window = self.table.parent
        return find(window, role.ROLE_PUSH_BUTTON, name, (role.ROLE_TABLE,))

    def enabled(self, element):
        return element.getState().contains(self.pyatspi.state.STATE_ENABLED)

    def run_command(self, row, name):
        actions = self.rows.getAccessibleAt(row, 0).queryAction()
        names = [actions.getName(i) for i in range(actions.nActions)]
        self.assertIn(name, names)
        self.assertTrue(actions.doAction(names.index(name)))

    def test_reading_the_plan_as_a_table(self):
        self.assertEqual(self.rows.nColumns, len(HEADERS))
        self.assertEqual([self.rows.getColumnHeader(c).name for c in range(len(HEADERS))],
                         HEADERS)
        self.assertEqual(self.book_column(), BOOKS)
        for row, column, text in CELLS:
            cell = self.rows.getAccessibleAt(row, column)
            self.assertEqual(cell.name, text, "row %d column %d" % (row, column))
            self.assertEqual(cell.getRole(), self.pyatspi.role.ROLE_TABLE_CELL)
        self.assertEqual(self.table.childCount, (len(BOOKS) + 1) * len(HEADERS),
                         "a header row and the rows' cells")

    def test_selecting_a_row_selects_it_in_the_window(self):
        events = []
        listener = lambda event: events.append(event)  # noqa: E731
        self.pyatspi.Registry.registerEventListener(listener, "object:state-changed:selected")
        self.addCleanup(self.pyatspi.Registry.deregisterEventListener, listener,
                        "object:state-changed:selected")
        move_up = self.button("▲")
        for row in (0, 2):
            self.assertTrue(self.rows.addRowSelection(row))
            wait_for(lambda: list(self.rows.getSelectedRows()) == [row], CHANGE_SECONDS,
                     "row %d selected" % row)
            self.assertTrue(self.rows.isRowSelected(row))
            # The window heard it: ▲ moves any row but the first.
            wait_for(lambda: self.enabled(move_up) == (row > 0), CHANGE_SECONDS,
                     "▲ to follow the selection of row %d" % row)
        # A screen reader hears the selection move to the row's cells.
        wait_for(lambda: any(e.detail1 == 1 and e.source.name == self.book_column()[2]
                             for e in events), CHANGE_SECONDS, "the selection event")

    def test_working_the_rows_through_their_commands(self):
        books = self.book_column()
        self.run_command(2, "העבר למעלה")
        books[1], books[2] = books[2], books[1]
        wait_for(lambda: self.book_column() == books, CHANGE_SECONDS, "the row moved up")
        self.assertEqual(list(self.rows.getSelectedRows()), [1], "the moved row stays selected")

        self.run_command(0, "מחק")
        del books[0]
        wait_for(lambda: self.book_column() == books, CHANGE_SECONDS, "the row deleted")
        self.assertEqual(self.rows.nRows, len(books))
        self.assertEqual(self.table.childCount, (len(books) + 1) * len(HEADERS))

        self.run_command(1, "ערוך")
        wait_for(lambda: self.button("עדכן"), CHANGE_SECONDS, "the add button to become Update")


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    PROGRAM, PLAN = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    lacking = missing_tools()
    if lacking:
        print("SKIPPED: this machine lacks " + ", ".join(lacking) +
              " (scripts/install-deps.sh installs them)")
        sys.exit(SKIPPED)
    # pyatspi still calls the client library by names it has since renamed.
    warnings.filterwarnings("ignore", category=DeprecationWarning)
    unittest.main(argv=[sys.argv[0]] + sys.argv[3:], verbosity=2)
