"""get_active_window against a real X server (Xvfb), with and without a
window manager (openbox), through the host's own request handler and X
connection (foreground_query_driver) and small X clients (x11_test_client)."""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import hostlib  # noqa: E402

BUILD = os.environ.get("OSTREV_BUILD_DIR", "build")
CLIENT = os.path.join(BUILD, "tests", "host", "x11_test_client")
DRIVER = os.path.join(BUILD, "tests", "host", "foreground_query_driver")


def wait_for(check, timeout=hostlib.DEFAULT_TIMEOUT, what="condition"):
    return hostlib.wait_until(check, timeout, 0.05, what)


class XServer:
    """Xvfb on a free display number, optionally with openbox."""

    def __init__(self, root, number=None, window_manager=True):
        self.root = root
        self.window_manager = None
        self.xvfb, self.number = hostlib.start_xvfb(
            "1280x1024x24", number, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.env = dict(os.environ, DISPLAY=":%d" % self.number, HOME=root,
                        XDG_CONFIG_HOME=os.path.join(root, "config"))
        # The request handler looks for desktop entries only in the test's folders.
        self.driver_env = dict(self.env, XDG_DATA_HOME=os.path.join(root, "data-home"),
                               XDG_DATA_DIRS=os.path.join(root, "share"))
        wait_for(lambda: self.run(["xprop", "-root"]).returncode == 0, what="Xvfb")
        if window_manager:
            self.window_manager = subprocess.Popen(
                ["openbox"], env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            try:
                wait_for(lambda: "window id" in self.run(
                    ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"]).stdout, what="openbox")
            except AssertionError:
                self.stop()
                raise

    def run(self, args):
        return subprocess.run(args, env=self.env, capture_output=True, text=True, timeout=30)

    def active_window(self):
        out = self.run(["xprop", "-root", "_NET_ACTIVE_WINDOW"]).stdout
        return int(out.split("#")[1].split(",")[0], 16) if "#" in out else None

    def stop(self):
        for process in (self.window_manager, self.xvfb):
            if process is not None and process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()


class Client:
    def __init__(self, server, *args, program=CLIENT):
        self.process = subprocess.Popen(
            [program, *args], env=server.env, stdin=subprocess.PIPE, stdout=subprocess.PIPE)
        line = self.process.stdout.readline().decode()
        if not line.startswith("ready "):
            raise AssertionError("client did not start: %r" % line)
        self.window = int(line.split()[1], 16)

    def command(self, text):
        self.process.stdin.write(text.encode() + b"\n")
        self.process.stdin.flush()
        assert self.process.stdout.readline().strip() == b"done"

    def close(self):
        try:
            self.process.stdin.close()
        except BrokenPipeError:
            pass
        self.process.wait(timeout=hostlib.DEFAULT_TIMEOUT)
        self.process.stdout.close()


class Driver:
    def __init__(self, env):
        self.process = subprocess.Popen([DRIVER], env=env, stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, text=True)

    def ask(self):
        self.process.stdin.write("q\n")
        self.process.stdin.flush()
        line = self.process.stdout.readline()
        if not line:
            raise AssertionError("driver ended (exit %s)" % self.process.wait())
        kind, _, body = line.rstrip("\n").partition(" ")
        return (json.loads(body) if kind == "ok" else None), body

    def close(self):
        self.process.stdin.close()
        status = self.process.wait(timeout=hostlib.DEFAULT_TIMEOUT)
        self.process.stdout.close()
        return status


def activate(server, client):
    """Waits until the window manager has put the client in front, asking it
    to when it does not do so by itself."""
    try:
        wait_for(lambda: server.active_window() == client.window, timeout=2)
    except AssertionError:
        server.run(["xdotool", "windowactivate", str(client.window)])
        wait_for(lambda: server.active_window() == client.window, what="active client")


def desktop_entry(folder, file_name, **keys):
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, file_name), "w", encoding="utf-8") as out:
        out.write("[Desktop Entry]\nType=Application\n")
        for key, value in keys.items():
            out.write("%s=%s\n" % (key, value))


class WithWindowManager(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.root = tempfile.mkdtemp(prefix="ostrev-x11-")
        cls.server = XServer(cls.root)
        cls.addClassCleanup(cls.server.stop)
        cls.applications = os.path.join(cls.root, "share", "applications")
        os.makedirs(cls.applications)
        cls.driver = Driver(cls.server.driver_env)

    @classmethod
    def tearDownClass(cls):
        assert cls.driver.close() == 0
        shutil.rmtree(cls.root, ignore_errors=True)

    def setUp(self):
        self.clients = []

    def tearDown(self):
        for client in self.clients:
            client.close()
        for name in os.listdir(self.applications):
            os.remove(os.path.join(self.applications, name))

    def front(self, *args, program=CLIENT):
        client = Client(self.server, *args, program=program)
        self.clients.append(client)
        activate(self.server, client)
        return client

    def answer(self):
        event, body = self.driver.ask()
        self.assertIsNotNone(event, body)
        self.assertEqual(list(event), ["application", "window_title", "timestamp"])
        self.assertLessEqual(abs(event["timestamp"] - time.time()), 5)
        return event

    def program_copy(self, name):
        path = os.path.join(self.root, "bin", name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        shutil.copy(CLIENT, path)
        return path

    def test_named_by_the_desktop_entry_of_its_class(self):
        desktop_entry(self.applications, "probe.desktop", Name="Sonda Testowa",
                      Exec="/nowhere/probe", StartupWMClass="ProbeClass")
        self.front("--title", "Okno testowe – żółć", "--class", "probe.ProbeClass")
        event = self.answer()
        self.assertEqual(event["application"], "Sonda Testowa")
        self.assertEqual(event["window_title"], "Okno testowe – żółć")

    def test_named_by_the_desktop_entry_of_its_program(self):
        program = self.program_copy("probe-exec")
        desktop_entry(self.applications, "exec.desktop", Name="Program z wpisu",
                      Exec='"%s" --flag %%U' % program)
        self.front("--title", "x", "--class", "other.Other", program=program)
        self.assertEqual(self.answer()["application"], "Program z wpisu")

    def test_without_an_entry_named_by_its_executable(self):
        program = self.program_copy("probe-app.bin")
        self.front("--title", "bez wpisu", "--class", "probe.ProbeClass", program=program)
        event = self.answer()
        self.assertEqual(event["application"], "probe-app")
        self.assertEqual(event["window_title"], "bez wpisu")

    def test_process_from_the_server_when_the_window_gives_no_pid(self):
        program = self.program_copy("no-pid-probe")
        self.front("--title", "t", "--no-pid", program=program)
        self.assertEqual(self.answer()["application"], "no-pid-probe")

    def test_unreadable_executable_is_a_failure(self):
        # A process id above any the kernel hands out: /proc has no such entry.
        self.front("--title", "obcy", "--pid", "2147483647")
        self.assertEqual(self.driver.ask(), (None, "Error: ()"))

    def test_long_title_is_cut_at_254_units(self):
        self.front("--title", "ż" * 300)
        self.assertEqual(self.answer()["window_title"], "ż" * 254)
        # A pair split by the cut leaves U+FFFD for its first half.
        self.front("--title", "a" * 253 + "😀" + "b" * 40)
        self.assertEqual(self.answer()["window_title"], "a" * 253 + "\ufffd")

    def test_legacy_latin1_name_and_no_name(self):
        self.front("--wm-name", "caf\udce9")  # the byte 0xE9, Latin-1 "é"
        self.assertEqual(self.answer()["window_title"], "café")
        self.front()
        self.assertEqual(self.answer()["window_title"], "")

    def test_title_change_is_seen_by_the_next_request(self):
        client = self.front("--title", "pierwszy")
        self.assertEqual(self.answer()["window_title"], "pierwszy")
        client.command("title drugi")
        self.assertEqual(self.answer()["window_title"], "drugi")

    def test_vanished_active_window_fails_then_recovers(self):
        client = self.front("--title", "żyje")
        gone = 0x7ffffff

        # The window manager may still be finishing the client's activation
        # and write its own active window over ours: ask again until it holds.
        def point_at_vanished_window():
            subprocess.run([CLIENT, "--set-active", hex(gone)], env=self.server.env, check=True)
            return self.server.active_window() == gone

        wait_for(point_at_vanished_window, what="the active window to name a vanished one")
        self.assertEqual(self.driver.ask(), (None, "Error: ()"))
        subprocess.run([CLIENT, "--set-active", hex(client.window)], env=self.server.env,
                       check=True)
        self.assertEqual(self.answer()["window_title"], "żyje")


class WithoutWindowManager(unittest.TestCase):
    def test_no_window_manager_means_no_foreground_window(self):
        root = tempfile.mkdtemp(prefix="ostrev-x11-")
        server = XServer(root, window_manager=False)
        try:
            client = Client(server, "--title", "sam")
            driver = Driver(server.driver_env)
            self.assertEqual(driver.ask(), (None, "Error: ()"))
            self.assertEqual(driver.close(), 0)
            client.close()
        finally:
            server.stop()
            shutil.rmtree(root, ignore_errors=True)


class LostConnection(unittest.TestCase):
    def test_server_restart_is_survived(self):
        root = tempfile.mkdtemp(prefix="ostrev-x11-")
        server = XServer(root)
        try:
            client = Client(server, "--title", "przed")
            activate(server, client)
            driver = Driver(server.driver_env)
            self.assertEqual(driver.ask()[0]["window_title"], "przed")
            number = server.number
            server.stop()
            client.close()
            self.assertEqual(driver.ask(), (None, "Error: ()"))
            server = XServer(root, number=number)
            client = Client(server, "--title", "po")
            activate(server, client)
            self.assertEqual(driver.ask()[0]["window_title"], "po")
            self.assertEqual(driver.close(), 0)
            client.close()
        finally:
            server.stop()
            shutil.rmtree(root, ignore_errors=True)


if __name__ == "__main__":
    unittest.main(verbosity=2)
