"""One program per data folder: a second start while the program runs shows
the running program's window and ends at once, before it opens the store;
a program killed outright leaves nothing that blocks the next start."""

import os
import signal
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import hostlib  # noqa: E402
from storelib import DARK, stored_state, wait_stored  # noqa: E402
from store_fixtures import returning_user  # noqa: E402

THEME_TOGGLE = "document.querySelector('[data-testid=theme-toggle]').click()"


class SingleInstanceTest(unittest.TestCase):

    def assert_hands_over(self, session, first, first_window):
        started = time.monotonic()
        second = session.start_host()
        self.assertEqual(second.wait_exit(10), 0, second.output())
        self.assertLess(time.monotonic() - started, 10)
        self.assertIn("already running", second.output())
        hostlib.wait_until(lambda: session.windows(name="OSTREV") == [first_window],
                           what="the first program's window, and no other, on the screen")
        self.assertEqual(session.windows(name="OSTREV", pid=second.pid, visible_only=False), [])
        self.assertTrue(first.running())

    def test_a_second_start_shows_the_running_program_and_its_change_is_kept(self):
        with hostlib.Session() as session:
            first = session.start_host(test_hooks=True)
            window = first.window()
            page = first.page()
            returning_user(page)
            page.evaluate(THEME_TOGGLE)
            wait_stored(session.home, lambda s: s["isDarkMode"], "the dark theme stored")
            # Closed to the tray: the second start brings it back.
            first.control("hide")
            hostlib.wait_until(lambda: session.windows(name="OSTREV") == [], what="the window hidden")

            self.assert_hands_over(session, first, window)
            self.assertTrue(first.control("visible")["visible"])
            session.screenshot(hostlib.artifact_path("single-instance-shown.png"))
            # The second start wrote nothing over the first program's document.
            self.assertTrue(stored_state(session.home)["isDarkMode"])
            self.assertEqual(page.errors, [])
            self.assertEqual(first.stop(), 0, first.output())

            again = session.start_host()
            again.page().wait_for(DARK, what="the dark theme after the restart")
            self.assertEqual(again.stop(), 0, again.output())

    def test_a_killed_program_does_not_block_the_next_start(self):
        with hostlib.Session() as session:
            killed = session.start_host()
            killed.window()
            killed.page()
            os.kill(killed.pid, signal.SIGKILL)
            killed.wait_exit()
            killed.kill()
            data = os.path.join(session.home, ".local/share/com.ostrev.desktop")
            self.assertIn("ostrev.lock", os.listdir(data), "the killed program's lock stays behind")

            after = session.start_host()
            window = after.window()
            after.page()
            # And it guards the folder in turn.
            self.assert_hands_over(session, after, window)
            self.assertEqual(after.stop(), 0, after.output())
            self.assertNotIn("ostrev.lock", os.listdir(data))


if __name__ == "__main__":
    unittest.main()
