"""The two resets act on the host's store, and a document an earlier version kept in local storage is taken over."""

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
            # The restarted page may store its first, empty document again; no
            # record of the old history may come back with it.
            for name, _, body in storelib.parts(session.home):
                if name == storelib.ORDER_PART:
                    self.assertEqual(body, "[]")
                    continue
                self.assertEqual(name, "document")
                kept = json.loads(body)["state"]
                self.assertEqual([kept[k] for k in ("entries", "projects", "clients", "invoices", "syncedReports")],
                                 [[], [], [], [], []])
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


if __name__ == "__main__":
    unittest.main()
