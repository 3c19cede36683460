"""A SIGKILL at random moments keeps every answered write of the stored document and leaves it readable."""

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

    def test_a_sigkill_at_any_moment_keeps_every_answered_write_and_a_readable_document(self):
        rng = random.Random(int(os.environ.get("OSTREV_STORE_SEED", "18")))
        with hostlib.Session() as session:
            # A year of history, most of it read after the first paint.
            year = year_parts()
            seed_store(session.home, year)
            seeded = [body for name, _, body in year if name.startswith("report:")]
            setup = session.start_host()
            returning_user(setup.page())
            self.assertEqual(setup.stop(), 0, setup.output())

            for run in range(30):
                host = session.start_host()
                page = host.page()
                page.wait_for("!!document.querySelector('[data-testid=theme-toggle]')",
                              what="the main layout")
                # Changes through the page (the theme) and numbered writes of
                # a part of the test's own, each noted once it is answered.
                page.evaluate(
                    "window.__answered = -1; (async () => { for (let n = 0; ; n++) {"
                    " await window.__OSTREV_SHELL__.invoke('store_write', {remove: [], put:"
                    " [{name: 'probe', place: 1000000, body: String(n)}]});"
                    " window.__answered = n; } })(); 0")
                for _ in range(rng.randint(1, 4)):
                    page.evaluate("document.querySelector('[data-testid=theme-toggle]').click()")
                    time.sleep(rng.uniform(0, 0.15))
                answered = page.evaluate("window.__answered")
                time.sleep(rng.uniform(0, 0.2))
                os.kill(host.pid, signal.SIGKILL)
                host.wait_exit()
                host.kill()

                self.assertEqual(storelib.integrity(session.home), "ok", f"run {run}")
                state = storelib.stored_state(session.home)
                self.assertIsNotNone(state, f"run {run}")
                self.assertEqual(report_bodies(session.home), seeded, f"run {run}")
                probe = dict((n, b) for n, _, b in storelib.parts(session.home)).get("probe", "-1")
                self.assertGreaterEqual(int(probe), answered, f"run {run}")


if __name__ == "__main__":
    unittest.main()
