"""The page's stored document in the host's store, with the real program:
a year of history kept across a restart and handed whole to the page, every
answered write kept through a SIGKILL, the two resets, and the move of a
document that an earlier version kept in local storage."""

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
from store_fixtures import click_text, document, returning_user, seed_store, year_parts  # noqa: E402

DARK = "document.documentElement.classList.contains('dark')"


def wait_stored(home, predicate, what):
    return hostlib.wait_until(lambda: (lambda s: s if s is not None and predicate(s) else None)(
        storelib.stored_state(home)), what=what)


def report_bodies(home):
    return [body for name, _, body in storelib.parts(home) if name.startswith("report:")]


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
            # The end of the day backs up what the page holds: the whole year.
            self.assertTrue(click_text(page, "Zakończ Dzień"))
            folder = os.path.join(session.home, "Documents", "Ostrev_Backups")
            path = hostlib.wait_until(
                lambda: next((os.path.join(folder, n) for n in os.listdir(folder)), None)
                if os.path.isdir(folder) else None, what="the end-of-day backup")
            backup = hostlib.wait_until(lambda: _read_json(path), what="the whole backup file")
            self.assertEqual(len(backup["syncedReports"]), 250)
            self.assertEqual(backup["syncedReports"], [json.loads(b) for b in seeded])
            self.assertTrue(backup["isDarkMode"])
            self.assertEqual(page.errors, [])
            self.assertEqual(second.stop(), 0, second.output())

    def test_a_sigkill_at_any_moment_keeps_every_answered_write_and_a_readable_document(self):
        rng = random.Random(int(os.environ.get("OSTREV_STORE_SEED", "18")))
        with hostlib.Session() as session:
            # Two months of history: the size at which local storage used to give up.
            year = year_parts(days=60)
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

                self.assertEqual(_integrity(session.home), "ok", f"run {run}")
                state = storelib.stored_state(session.home)
                self.assertIsNotNone(state, f"run {run}")
                self.assertEqual(report_bodies(session.home), seeded, f"run {run}")
                probe = dict((n, b) for n, _, b in storelib.parts(session.home)).get("probe", "-1")
                self.assertGreaterEqual(int(probe), answered, f"run {run}")

    def test_the_two_resets_act_on_the_host_store(self):
        with hostlib.Session() as session:
            seed_store(session.home, year_parts(days=3, entries_per_day=5))
            host = session.start_host()
            page = host.page()
            returning_user(page)
            page.evaluate("window.confirm = () => true; window.alert = () => {}; 0")
            self.assertTrue(click_text(page, "Ustawienia"))
            page.wait_for("document.body.innerText.includes('Wyczyść tylko wpisy')")
            self.assertTrue(click_text(page, "Wyczyść tylko wpisy"))
            state = wait_stored(session.home, lambda s: s["syncedReports"] == [], "the cleared history")
            self.assertEqual([p["id"] for p in state["projects"]], ["p_1"])
            self.assertEqual(report_bodies(session.home), [])

            page.evaluate("window.confirm = () => true; 0")
            self.assertTrue(click_text(page, "Twardy Reset"))
            hostlib.wait_until(lambda: storelib.parts(session.home) == [], what="the empty store")
            page.wait_for("document.readyState === 'complete' && !!document.querySelector('[data-testid=theme-toggle]')",
                          what="the page after the reset")
            time.sleep(1)
            self.assertEqual(storelib.parts(session.home), [])
            self.assertEqual(host.stop(), 0, host.output())

    def test_a_document_kept_in_local_storage_by_an_earlier_version_is_taken_over(self):
        with hostlib.Session() as session:
            text = document(currency="EUR", projects=[{"id": "p_7", "name": "Stary"}])
            old = session.start_host()
            page = old.page()
            returning_user(page)
            page.evaluate(f"localStorage.setItem('ostrev-storage', {json.dumps(text)}); 0")
            self.assertEqual(old.stop(), 0, old.output())
            # What the earlier version left: no store file at all.
            for suffix in ("", "-wal", "-shm"):
                with contextlib.suppress(FileNotFoundError):
                    os.remove(storelib.store_path(session.home) + suffix)

            host = session.start_host()
            page = host.page()
            hostlib.wait_until(lambda: storelib.document_text(session.home) == text,
                               what="the document in the host's store")
            page.wait_for("localStorage.getItem('ostrev-storage') === null",
                          what="the local copy removed")
            self.assertEqual(host.stop(), 0, host.output())


def _read_json(path):
    try:
        with open(path, encoding="utf-8") as f:
            return json.load(f)
    except (OSError, ValueError):
        return None


def _integrity(home):
    with contextlib.closing(sqlite3.connect(storelib.store_path(home), timeout=30)) as db:
        return db.execute("PRAGMA quick_check").fetchone()[0]


if __name__ == "__main__":
    unittest.main()
