"""The tray as a D-Bus panel sees it: a StatusNotifierItem with an exported
menu, driven through a StatusNotifierWatcher stand-in on a private bus."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import traylib  # noqa: E402

traylib.use_system_python()

import hostlib  # noqa: E402
from traylib import wait_hidden, wait_in_front, wait_state  # noqa: E402


class SniTrayTest(traylib.SharedHostTest):
    tray_class = traylib.SniTray

    def setUp(self):
        self.assertTrue(self.host.running(), self.host.output())
        # Every test starts and ends with the window shown in front.
        wait_in_front(self.session, self.window)

    def test_menu_holds_the_three_items_around_a_separator(self):
        entries = self.tray.menu_layout()
        kinds = [props.get("type", "standard") for _, props in entries]
        labels = [props.get("label") for _, props in entries]
        self.assertEqual(kinds, ["standard", "separator", "standard", "standard"])
        self.assertEqual(labels[0], "Start / Stop Tracking")
        self.assertEqual(labels[2:], ["Pokaz / Ukryj Ostrev", "Zakoncz"])
        for _, props in entries:
            self.assertTrue(props.get("enabled", True))
            self.assertTrue(props.get("visible", True))
            # No check mark, accelerator or picture on any item.
            for absent in ("toggle-type", "shortcut", "icon-name", "icon-data"):
                self.assertNotIn(absent, props)

    def test_icon_has_a_picture_and_no_tooltip(self):
        pixmaps = self.tray.item_property("IconPixmap")
        self.assertTrue(any(width >= 16 and height >= 16 and len(data) for width, height, data in pixmaps))
        tooltip = self.tray.item_property("ToolTip")
        self.assertEqual((str(tooltip[2]), str(tooltip[3])), ("", ""))

    def test_activate_hides_and_shows_in_front_where_it_was(self):
        self.tray.activate()
        wait_hidden(self.session, self.window)
        self.tray.activate()
        shown = wait_in_front(self.session, self.window)
        self.assertEqual(shown.geometry, self.start.geometry)

    def test_context_menu_opens_the_menu_and_leaves_the_window(self):
        self.assertEqual(traylib.popup_menus(self.session, self.host), [])
        self.tray.context_menu()
        hostlib.wait_until(lambda: traylib.popup_menus(self.session, self.host), hostlib.DEFAULT_TIMEOUT, 0.1, "the tray menu to open")
        state = traylib.WindowState(self.session, self.window)
        self.assertTrue(state.mapped and not state.minimised, state)
        self.session.run(["xdotool", "key", "Escape"])
        hostlib.wait_until(lambda: not traylib.popup_menus(self.session, self.host), hostlib.DEFAULT_TIMEOUT, 0.1, "the menu to close")
        self.assertEqual(traylib.toggle_events(self.page), 0)

    def test_toggle_item_hides_and_shows(self):
        self.tray.click("Pokaz / Ukryj Ostrev")
        wait_hidden(self.session, self.window)
        self.tray.click("Pokaz / Ukryj Ostrev")
        wait_in_front(self.session, self.window)

    def test_tracking_item_reaches_the_hidden_page_and_leaves_it_hidden(self):
        before = traylib.toggle_events(self.page)
        self.tray.activate()
        wait_hidden(self.session, self.window)
        self.tray.click("Start / Stop Tracking")
        traylib.expect_toggle_events(self, self.page, before + 1)
        self.assertTrue(traylib.WindowState(self.session, self.window).hidden)
        self.tray.click("Start / Stop Tracking")
        traylib.expect_toggle_events(self, self.page, before + 2)
        self.assertTrue(traylib.WindowState(self.session, self.window).hidden)
        self.tray.activate()

    def test_zz_quit_item_ends_the_program_with_status_0(self):
        # Runs last (by name): it ends the host the other tests share.
        self.tray.activate()
        wait_state(self.session, self.window, lambda s: s.hidden, "the window to be hidden")
        self.tray.click("Zakoncz")
        self.assertEqual(self.host.wait_exit(20), 0, self.host.output())


if __name__ == "__main__":
    unittest.main(verbosity=2)
