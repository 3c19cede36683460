"""A year of history in the host's store is kept across a restart and handed whole to the page."""

import contextlib
import json
import os
import random
import signal
import sqlite3
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import hostlib  # noqa: E402
import storelib  # noqa: E402
from storelib import DARK, report_bodies, wait_stored  # noqa: E402
from store_fixtures import click_text, document, returning_user, seed_store, year_parts  # noqa: E402


class StoreTest(unittest.TestCase):

    def test_a_year_of_history_is_kept_across_a_restart_and_reaches_the_page(self):
        with hostlib.Session() as session:
            year = year_parts()
            seed_store(session.home, year)
            seeded = [body for name, _, body in year if name.startswith("report:")]

            first = session.start_host()
            page = first.page()
            returning_user(page)
            page.evaluate("document.querySelector('[data-testid=theme-toggle]').click()")
            wait_stored(session.home, lambda s: s["isDarkMode"], "the dark theme stored")
            # Only the small part changed: the year is as it was.
            self.assertEqual(report_bodies(session.home), seeded)
            self.assertEqual(first.stop(), 0, first.output())

            second = session.start_host()
            page = second.page()
            page.wait_for(DARK, what="the dark theme after the restart")
            # The newest days can be read alone, then the rest; a bound that is
            # not a whole number is refused by the bridge in words.
            places = page.evaluate(
                "Promise.all([{to: 41}, {from: 42}].map((p) => window.__OSTREV_SHELL__"
                ".readStoreParts('report:', p).then((a) => a.parts.map((part) => part[1]))))")
            self.assertEqual(places, [list(range(42)), list(range(42, 250))])
            refused = page.evaluate(
                "window.__OSTREV_SHELL__.readStoreParts('report:', {from: 1.5}).then(() => 'read', String)")
            self.assertIn('invalid place bound "from"', refused)
            # The end of the day backs up what the page holds: the whole year.
            self.assertTrue(click_text(page, "Zakończ Dzień"))
            folder = os.path.join(session.home, "Documents", "Ostrev_Backups")
            # The writer's temporary file sits beside it until the rename: only the
            # finished backup's own name counts.
            path = hostlib.wait_until(
                lambda: next((os.path.join(folder, n) for n in os.listdir(folder)
                              if n.endswith(".json")), None)
                if os.path.isdir(folder) else None, what="the end-of-day backup")
            backup = hostlib.wait_until(lambda: storelib.read_json(path), what="the whole backup file")
            self.assertEqual(len(backup["syncedReports"]), 250)
            self.assertEqual(backup["syncedReports"], [json.loads(b) for b in seeded])
            self.assertTrue(backup["isDarkMode"])
            self.assertEqual(page.errors, [])
            self.assertEqual(second.stop(), 0, second.output())


if __name__ == "__main__":
    unittest.main()
