"""Helpers for the tray, shortcut, close and quit tests, on top of hostlib.

They drive the host as a desktop would: a StatusNotifierWatcher stand-in or
trayer as the tray, xdotool and wmctrl for input and window commands, and the
X server's own view of the main window (mapped, minimised, in front).
"""

import importlib.util
import os
import subprocess
import sys
import time
import unittest

import hostlib

HERE = os.path.dirname(os.path.abspath(__file__))
SYSTEM_PYTHON = "/usr/bin/python3"
SETTLE = 0.8  # long enough for a stray second event to have arrived


def use_system_python():
    """Re-runs the test under the system Python when this one lacks python3-dbus."""
    if importlib.util.find_spec("dbus") is not None:
        return
    if os.path.exists(SYSTEM_PYTHON) and os.path.realpath(sys.executable) != os.path.realpath(SYSTEM_PYTHON):
        os.execv(SYSTEM_PYTHON, [SYSTEM_PYTHON, *sys.argv])
    raise ImportError("python3-dbus is missing")


def read_line(stream, timeout=hostlib.DEFAULT_TIMEOUT):
    """The next line a helper printed, without its line end; fails after timeout."""
    import select

    if not select.select([stream], [], [], timeout)[0]:
        raise hostlib.HostTestError(f"no line from a helper within {timeout:.0f} s")
    line = stream.readline()
    if not line:
        raise hostlib.HostTestError("a helper ended before printing its line")
    return line.rstrip("\n")


def start_helper(session, command, **popen):
    """Starts a helper process that the session stops when it closes."""
    proc = subprocess.Popen(command, env=session.env, start_new_session=True, **popen)
    session._helpers.append(proc)
    return proc


# The main window as the X server sees it ------------------------------------


def main_window(session, host, timeout=hostlib.START_TIMEOUT):
    """The X id of the host's main window (not its tray icon or a menu)."""

    def find():
        host._check_running("its main window was shown")
        # The XEmbed tray icon may carry the same title; it is far smaller.
        ids = [w for w in session.windows(name="OSTREV", pid=host.pid) if session.window_geometry(w)[2] > 64]
        return ids[0] if len(ids) == 1 else None

    return hostlib.wait_until(find, timeout, 0.2, "the main window")


def _props(session, window_id, *names):
    return session.run(["xprop", "-id", str(window_id), *names], check=False).stdout


def _root_windows(session, name):
    out = session.run(["xprop", "-root", name], check=False).stdout
    if "#" not in out:
        return []
    return [int(part.strip(), 16) for part in out.split("#", 1)[1].split(",") if part.strip().startswith("0x")]


class WindowState:
    """What a user would see of one top-level window."""

    def __init__(self, session, window_id):
        info = session.run(["xwininfo", "-id", str(window_id)], check=False).stdout
        self.mapped = "IsViewable" in info
        props = _props(session, window_id, "WM_STATE", "_NET_WM_STATE")
        self.minimised = "window state: Iconic" in props
        self.hidden = not self.mapped and not self.minimised  # withdrawn: gone from screen and taskbar
        self.maximised = "_NET_WM_STATE_MAXIMIZED_VERT" in props and "_NET_WM_STATE_MAXIMIZED_HORZ" in props
        self.geometry = session.window_geometry(window_id) if self.mapped else None
        self.active = _root_windows(session, "_NET_ACTIVE_WINDOW")[:1] == [window_id]
        # Panels such as the tray stay above every window; they do not count.
        stacking = [
            w
            for w in _root_windows(session, "_NET_CLIENT_LIST_STACKING")
            if "_NET_WM_WINDOW_TYPE_DOCK" not in _props(session, w, "_NET_WM_WINDOW_TYPE")
        ]
        self.on_top = bool(stacking) and stacking[-1] == window_id
        self.in_front = self.mapped and self.active and self.on_top

    def __repr__(self):
        return repr(vars(self))


def wait_state(session, window_id, check, what, timeout=hostlib.DEFAULT_TIMEOUT):
    """Waits until check(WindowState) holds; returns that state."""
    last = []

    def probe():
        state = WindowState(session, window_id)
        last[:] = [state]
        return state if check(state) else None

    try:
        return hostlib.wait_until(probe, timeout, 0.1, what)
    except hostlib.HostTestError as error:
        raise hostlib.HostTestError(f"{error}; last seen {last[0] if last else None}") from None


def wait_hidden(session, window_id):
    return wait_state(session, window_id, lambda s: s.hidden, "the main window to be hidden")


def wait_in_front(session, window_id):
    return wait_state(session, window_id, lambda s: s.in_front, "the main window to be shown in front")


def open_other_window(session, title="inny program"):
    """Another program's window, in front; returns (process, window id)."""
    proc = start_helper(
        session,
        ["xmessage", "-geometry", "500x300+700+500", "-title", title, title],
        stdout=subprocess.DEVNULL,
        stderr=subprocess.DEVNULL,
    )
    window_id = hostlib.wait_until(lambda: session.windows(name=title, pid=None), hostlib.DEFAULT_TIMEOUT, 0.1, "the other window")[0]
    session.run(["xdotool", "windowactivate", "--sync", str(window_id)], check=False, timeout=10)
    wait_state(session, window_id, lambda s: s.in_front, "the other window in front")
    return proc, window_id


def popup_menus(session, host):
    """Visible override-redirect windows of the host: its open menus."""
    menus = []
    for window_id in session.windows(pid=host.pid):
        info = session.run(["xwininfo", "-all", "-id", str(window_id)], check=False)
        if info.returncode != 0:
            continue  # gone since it was listed (a menu closing, a tooltip)
        try:
            geometry = session.window_geometry(window_id)
        except hostlib.HostTestError:
            continue
        info = info.stdout
        # The XEmbed icon is override-redirect too, but it sits inside the tray.
        if "Override Redirect State: yes" in info and geometry[2] > 64:
            menus.append((window_id, geometry))
    return menus


# The page -------------------------------------------------------------------


def count_toggle_events(page):
    """Counts every "toggle-tracking" the page receives, with its payload."""
    page.evaluate(
        "window.__trayTest = {count: 0, payloads: []};"
        "window.__OSTREV_SHELL__.listen('toggle-tracking', (p) => {"
        "  window.__trayTest.count += 1; window.__trayTest.payloads.push(p); })"
        ".then(() => true)"
    )


def toggle_events(page):
    return page.evaluate("window.__trayTest.count")


def expect_toggle_events(test, page, expected, timeout=hostlib.DEFAULT_TIMEOUT):
    """Waits for the count to reach `expected`, then checks that no more follow."""
    hostlib.wait_until(lambda: toggle_events(page) >= expected, timeout, 0.05, f"{expected} toggle-tracking events")
    time.sleep(SETTLE)
    test.assertEqual(toggle_events(page), expected)
    test.assertEqual(page.evaluate("window.__trayTest.payloads"), [None] * expected)


# Trays ----------------------------------------------------------------------


class SniTray:
    """The host's StatusNotifierItem as a panel drives it over D-Bus."""

    def __init__(self, session):
        use_system_python()
        import dbus

        self.dbus = dbus
        self.session = session
        self.proc = start_helper(
            session,
            [SYSTEM_PYTHON, os.path.join(HERE, "sni_watcher.py")],
            stdout=subprocess.PIPE,
            stderr=subprocess.DEVNULL,
            text=True,
        )
        self._expect_line("ready")
        self.bus = dbus.bus.BusConnection(session.env["DBUS_SESSION_BUS_ADDRESS"])
        self.item = None

    def _expect_line(self, prefix, timeout=hostlib.START_TIMEOUT):
        deadline = time.monotonic() + timeout
        while True:
            line = read_line(self.proc.stdout, max(0.0, deadline - time.monotonic()))
            if line.startswith(prefix):
                return line.split()

    def wait_item(self):
        """Waits for the host's item to register; must follow start_host()."""
        _, name, path = self._expect_line("item")
        self.item = self.bus.get_object(name, path)
        self.menu = self.bus.get_object(name, self.item_property("Menu"))
        return self

    def item_property(self, name):
        return self.item.Get("org.kde.StatusNotifierItem", name, dbus_interface="org.freedesktop.DBus.Properties")

    def activate(self):
        self.item.Activate(10, 10, dbus_interface="org.kde.StatusNotifierItem")

    def context_menu(self):
        self.item.ContextMenu(10, 10, dbus_interface="org.kde.StatusNotifierItem")

    def menu_layout(self):
        """The menu's entries as the panel gets them: [(id, properties)]."""
        _, (_, _, children) = self.menu.GetLayout(0, -1, self.dbus.Array([], signature="s"),
                                                  dbus_interface="com.canonical.dbusmenu")
        return [(int(child[0]), {str(k): _plain(v) for k, v in child[1].items()}) for child in children]

    def click(self, label):
        """Sends a "clicked" event for the menu item with this label."""
        ids = [item_id for item_id, props in self.menu_layout() if props.get("label") == label]
        if len(ids) != 1:
            raise hostlib.HostTestError(f"no single menu item {label!r}")
        # A panel waits for no answer; an item that ends the program may send none.
        self.menu.Event(ids[0], "clicked", self.dbus.Int32(0, variant_level=1), self.dbus.UInt32(0),
                        dbus_interface="com.canonical.dbusmenu", ignore_reply=True)


def _plain(value):
    import dbus

    if isinstance(value, dbus.Boolean):
        return bool(value)
    for base in (str, int, float):
        if isinstance(value, base):
            return base(value)
    if isinstance(value, dict):
        return {str(k): _plain(v) for k, v in value.items()}
    if isinstance(value, (list, tuple)):
        return [_plain(v) for v in value]
    return value


class XEmbedTray:
    """Debian's trayer at the screen's top left corner, clicked with xdotool."""

    def __init__(self, session):
        self.session = session
        start_helper(
            session,
            ["trayer", "--edge", "top", "--align", "left", "--widthtype", "pixel", "--width", "200",
             "--heighttype", "pixel", "--height", "32", "--SetDockType", "true"],
            stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL,
        )
        # Qt embeds its icon whenever a tray turns up, so the panel's window is enough.
        hostlib.wait_until(lambda: session.windows(name="panel"), hostlib.START_TIMEOUT, 0.1, "trayer's panel")

    def icon(self, host, timeout=hostlib.START_TIMEOUT):
        """The centre of the host's icon inside the tray, in screen pixels."""

        def find():
            for window_id in self.session.windows(pid=host.pid):
                x, y, w, h = self.session.window_geometry(window_id)
                if w <= 64 and h <= 64 and y < 32:
                    return (x + w // 2, y + h // 2)
            return None

        return hostlib.wait_until(find, timeout, 0.2, "the host's icon in the tray")

    def click(self, host, button=1, repeat=1):
        x, y = self.icon(host)
        command = ["xdotool", "mousemove", str(x), str(y), "click"]
        if repeat > 1:
            command += ["--repeat", str(repeat), "--delay", "80"]
        self.session.run(command + [str(button)])


# Starting the host ----------------------------------------------------------


def start_host(session, tray=None):
    """Starts the host once its tray is up; returns (host, main window id, page)."""
    host = session.start_host()
    if isinstance(tray, SniTray):
        tray.wait_item()
    window = main_window(session, host)
    return host, window, host.page()


class SharedHostTest(unittest.TestCase):
    """One host for all of a class's tests, counting "toggle-tracking" events,
    its window shown in front; tests that end it are named to run last."""

    tray_class = None  # SniTray, XEmbedTray, or None for no tray

    @classmethod
    def setUpClass(cls):
        cls.session = hostlib.Session()
        cls.session.__enter__()
        try:
            cls.tray = cls.tray_class(cls.session) if cls.tray_class else None
            cls.host, cls.window, cls.page = start_host(cls.session, cls.tray)
            count_toggle_events(cls.page)
            cls.prepare()
            cls.start = wait_in_front(cls.session, cls.window)
        except BaseException:
            cls.session.close()
            raise

    @classmethod
    def prepare(cls):
        """Whatever a class needs done before the window is first seen in front."""

    @classmethod
    def tearDownClass(cls):
        cls.session.close()
