"""The tray icon in an XEmbed tray (trayer), clicked with the real mouse."""

import os
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import hostlib  # noqa: E402
import traylib  # noqa: E402
from traylib import WindowState, wait_hidden, wait_in_front, wait_state  # noqa: E402


class XEmbedTrayTest(traylib.SharedHostTest):
    # No StatusNotifierWatcher on the bus: Qt falls back to XEmbed.
    tray_class = traylib.XEmbedTray

    @classmethod
    def prepare(cls):
        cls.tray.icon(cls.host)

    def setUp(self):
        self.assertTrue(self.host.running(), self.host.output())
        wait_in_front(self.session, self.window)

    def click(self, button=1, repeat=1):
        self.tray.click(self.host, button, repeat)

    def settled_state(self):
        time.sleep(traylib.SETTLE)
        return WindowState(self.session, self.window)

    def test_left_click_hides_and_brings_back_in_front(self):
        self.click()
        wait_hidden(self.session, self.window)
        self.click()
        shown = wait_in_front(self.session, self.window)
        self.assertEqual(shown.geometry, self.start.geometry)

    def test_window_behind_another_is_hidden_then_shown_in_front(self):
        other, other_id = traylib.open_other_window(self.session)
        try:
            self.assertFalse(WindowState(self.session, self.window).in_front)
            self.click()
            wait_hidden(self.session, self.window)
            self.assertTrue(WindowState(self.session, other_id).mapped)
            self.click()
            wait_in_front(self.session, self.window)
        finally:
            other.terminate()

    def test_minimised_window_is_hidden_and_comes_back_minimised(self):
        self.session.run(["xdotool", "windowminimize", str(self.window)])
        wait_state(self.session, self.window, lambda s: s.minimised, "the window to be minimised")
        self.click()
        wait_hidden(self.session, self.window)
        self.click()
        state = wait_state(self.session, self.window, lambda s: s.minimised, "the window back, minimised")
        self.assertFalse(self.settled_state().mapped, state)
        self.session.run(["xdotool", "windowactivate", str(self.window)], check=False)

    def test_maximised_window_comes_back_maximised(self):
        self.session.run(["wmctrl", "-i", "-r", hex(self.window), "-b", "add,maximized_vert,maximized_horz"])
        wait_state(self.session, self.window, lambda s: s.maximised, "the window to be maximised")
        self.click()
        wait_hidden(self.session, self.window)
        self.click()
        wait_state(self.session, self.window, lambda s: s.maximised and s.in_front, "the window back, maximised")
        self.session.run(["wmctrl", "-i", "-r", hex(self.window), "-b", "remove,maximized_vert,maximized_horz"])
        wait_state(self.session, self.window, lambda s: s.geometry == self.start.geometry, "the window restored")

    def test_double_click_leaves_the_window_as_it_was(self):
        self.click(repeat=2)
        state = self.settled_state()
        self.assertTrue(state.mapped and not state.minimised, state)
        self.click()
        wait_hidden(self.session, self.window)
        self.click(repeat=2)
        self.assertTrue(self.settled_state().hidden)
        self.click()

    def test_right_click_opens_the_menu_and_its_tracking_item_leaves_the_window(self):
        before = traylib.toggle_events(self.page)
        self.click()
        wait_hidden(self.session, self.window)
        self.click(button=3)
        menus = hostlib.wait_until(lambda: traylib.popup_menus(self.session, self.host), hostlib.DEFAULT_TIMEOUT, 0.1, "the tray menu")
        self.assertTrue(self.settled_state().hidden)
        self.assertEqual(traylib.toggle_events(self.page), before)
        # The first item sits at the top of the menu.
        _, (x, y, w, h) = menus[0]
        self.session.run(["xdotool", "mousemove", str(x + w // 2), str(y + h // 8), "click", "1"])
        traylib.expect_toggle_events(self, self.page, before + 1)
        self.assertTrue(WindowState(self.session, self.window).hidden)
        self.click()

    def test_zz_quit_item_ends_the_program_with_status_0(self):
        self.click(button=3)
        menus = hostlib.wait_until(lambda: traylib.popup_menus(self.session, self.host), hostlib.DEFAULT_TIMEOUT, 0.1, "the tray menu")
        _, (x, y, w, h) = menus[0]
        # "Zakoncz" is the last item, at the bottom.
        self.session.run(["xdotool", "mousemove", str(x + w // 2), str(y + h - h // 8), "click", "1"])
        self.assertEqual(self.host.wait_exit(20), 0, self.host.output())


if __name__ == "__main__":
    unittest.main(verbosity=2)
