"""The system-wide Ctrl+Shift+T: pressed with xdotool (real key events through
the X server), it reaches the page as "toggle-tracking" once per press."""

import os
import subprocess
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import hostlib  # noqa: E402
import traylib  # noqa: E402
from traylib import expect_toggle_events, toggle_events  # noqa: E402


def press(session):
    session.run(["xdotool", "key", "ctrl+shift+t"])


class ShortcutTest(traylib.SharedHostTest):

    def setUp(self):
        self.assertTrue(self.host.running(), self.host.output())
        self.before = toggle_events(self.page)

    def test_one_event_per_press_with_another_program_in_front(self):
        other, other_id = traylib.open_other_window(self.session)
        try:
            press(self.session)
            expect_toggle_events(self, self.page, self.before + 1)
            # Two quick presses count twice, leaving tracking as it was.
            self.session.run(["xdotool", "key", "--delay", "60", "ctrl+shift+t", "ctrl+shift+t"])
            expect_toggle_events(self, self.page, self.before + 3)
            # The press went to the host alone: the program in front keeps the focus.
            self.assertTrue(traylib.WindowState(self.session, other_id).active)
        finally:
            other.terminate()

    def test_press_in_the_hosts_own_page_reaches_the_host_alone(self):
        self.session.run(["xdotool", "windowactivate", str(self.window)], check=False)
        traylib.wait_in_front(self.session, self.window)
        self.page.evaluate(
            "window.__keys = [];"
            "window.addEventListener('keydown', (e) => {"
            "  if (e.ctrlKey && e.shiftKey && e.code.startsWith('Key')) window.__keys.push(e.code);"
            "}, true); true"
        )
        press(self.session)
        expect_toggle_events(self, self.page, self.before + 1)
        # Another combination does reach the page, so the page had the keyboard.
        self.session.run(["xdotool", "key", "ctrl+shift+y"])
        self.page.wait_for("window.__keys.length > 0")
        self.assertEqual(self.page.evaluate("window.__keys"), ["KeyY"])

    def test_press_reaches_the_hidden_and_the_minimised_window(self):
        expected = self.before
        for what, command, check in (
            ("hidden", ["wmctrl", "-i", "-c", hex(self.window)], lambda s: s.hidden),
            ("minimised", ["xdotool", "windowminimize", str(self.window)], lambda s: s.minimised),
        ):
            with self.subTest(what):
                self.session.run(command)
                traylib.wait_state(self.session, self.window, check, f"the main window to be {what}")
                try:
                    press(self.session)
                    expected += 1
                    expect_toggle_events(self, self.page, expected)
                    self.assertTrue(check(traylib.WindowState(self.session, self.window)))
                finally:
                    self.session.run(["wmctrl", "-i", "-a", hex(self.window)], check=False)
                    traylib.wait_in_front(self.session, self.window)

    def test_held_keys_count_once(self):
        self.session.run(["xdotool", "keydown", "ctrl+shift+t"])
        try:
            time.sleep(1.5)  # well past the server's key repeat delay
        finally:
            self.session.run(["xdotool", "keyup", "ctrl+shift+t"])
        expect_toggle_events(self, self.page, self.before + 1)

    def test_caps_lock_and_num_lock_do_not_stop_the_shortcut(self):
        expected = self.before
        for locks in (["Caps_Lock"], ["Num_Lock"], ["Caps_Lock", "Num_Lock"]):
            for key in locks:
                self.session.run(["xdotool", "key", key])
            try:
                self.session.run(["xdotool", "key", "ctrl+shift+t"])
                expected += 1
                expect_toggle_events(self, self.page, expected)
            finally:
                for key in locks:
                    self.session.run(["xdotool", "key", key])


class ShortcutTakenTest(unittest.TestCase):
    def test_host_starts_without_the_shortcut_when_another_program_holds_it(self):
        with hostlib.Session() as session:
            grabber = traylib.start_helper(
                session,
                [traylib.SYSTEM_PYTHON, os.path.join(traylib.HERE, "key_grabber.py")],
                stdout=subprocess.PIPE,
                stderr=subprocess.DEVNULL,
                text=True,
            )
            self.assertEqual(traylib.read_line(grabber.stdout), "grabbed")
            host, window, page = traylib.start_host(session)
            traylib.count_toggle_events(page)
            traylib.wait_in_front(session, window)

            press(session)
            self.assertEqual(traylib.read_line(grabber.stdout), "press")
            time.sleep(traylib.SETTLE)
            self.assertEqual(toggle_events(page), 0)
            self.assertTrue(host.running())
            self.assertEqual(host.stop(), 0, host.output())


if __name__ == "__main__":
    unittest.main(verbosity=2)
