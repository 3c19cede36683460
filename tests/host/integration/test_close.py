"""Closing the main window only hides it: the program and its page go on,
and the tray brings the window back where it was."""

import os
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import traylib  # noqa: E402

traylib.use_system_python()

import hostlib  # noqa: E402
from traylib import WindowState, wait_hidden, wait_in_front, wait_state  # noqa: E402

TICK_MS = 100


class CloseTest(traylib.SharedHostTest):
    tray_class = traylib.SniTray

    @classmethod
    def prepare(cls):
        cls.page.evaluate(f"window.__ticks = 0; setInterval(() => {{ window.__ticks += 1; }}, {TICK_MS}); true")

    def setUp(self):
        self.assertTrue(self.host.running(), self.host.output())
        self.shown = wait_in_front(self.session, self.window)

    def check_hidden_and_running(self):
        wait_hidden(self.session, self.window)
        # The page runs on at full pace: a hidden page's timers are not slowed.
        before = self.page.evaluate("window.__ticks")
        time.sleep(2.0)
        ticks = self.page.evaluate("window.__ticks") - before
        self.assertGreaterEqual(ticks, 2000 // TICK_MS // 2, "the page's timer slowed down while hidden")
        self.assertTrue(self.host.running(), self.host.output())
        self.assertTrue(WindowState(self.session, self.window).hidden)

    def test_window_managers_close_command_hides(self):
        self.session.run(["wmctrl", "-i", "-c", hex(self.window)])
        self.check_hidden_and_running()
        self.tray.activate()
        self.assertEqual(wait_in_front(self.session, self.window).geometry, self.shown.geometry)

    def test_alt_f4_hides(self):
        # Under a loaded machine the window manager can miss one key press (the
        # window not yet active when it came): it is pressed again until the
        # window is hidden, a few times at most.
        for _ in range(5):
            self.session.run(["xdotool", "windowactivate", "--sync", str(self.window)], check=False)
            self.session.run(["xdotool", "key", "alt+F4"])
            try:
                wait_state(self.session, self.window, lambda s: s.hidden, "the main window to be hidden",
                           timeout=5)
                break
            except hostlib.HostTestError:
                continue
        self.check_hidden_and_running()
        self.tray.click("Pokaz / Ukryj Ostrev")
        self.assertEqual(wait_in_front(self.session, self.window).geometry, self.shown.geometry)

    def test_moved_and_resized_window_comes_back_as_it_was_left(self):
        self.session.run(["xdotool", "windowsize", str(self.window), "900", "700"])
        self.session.run(["xdotool", "windowmove", str(self.window), "150", "90"])
        moved = wait_state(self.session, self.window, lambda s: s.geometry and s.geometry[2:] == (900, 700),
                           "the window to be resized")
        time.sleep(traylib.SETTLE)
        moved = WindowState(self.session, self.window)
        self.assertTrue(moved.mapped, moved)
        self.session.run(["wmctrl", "-i", "-c", hex(self.window)])
        wait_hidden(self.session, self.window)
        self.tray.activate()
        self.assertEqual(wait_in_front(self.session, self.window).geometry, moved.geometry)
        self.assertEqual(traylib.toggle_events(self.page), 0)

    def test_zz_quit_still_ends_the_program_after_closes(self):
        self.session.run(["wmctrl", "-i", "-c", hex(self.window)])
        wait_hidden(self.session, self.window)
        self.tray.click("Zakoncz")
        self.assertEqual(self.host.wait_exit(20), 0, self.host.output())


if __name__ == "__main__":
    unittest.main(verbosity=2)
