"""Thousands of live entries over many days in the host's store: a store an
older build wrote (the live list inside the small part) is read as it is and
moved into hour parts by the first change; a Billable switch then writes only
its entry's hour; a restart reads the very same document, and the end of the
day moves every live hour into the archive, its backup what the page holds."""

import contextlib
import json
import os
import random
import signal
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import hostlib  # noqa: E402
import storelib  # noqa: E402
from store_fixtures import click_text, document, open_days, report, returning_user, seed_store  # noqa: E402

FIXTURE_EPOCH = 1704067200  # the first day of the fixtures' entries
DAYS, PER_DAY = 8, 250
FIRST_SWITCH = "[data-testid=entry-card] [role=switch]"
BACKUP_KEYS = ("entries", "projects", "clients", "invoices", "rules", "syncedReports",
               "currency", "bossEmail", "hourlyRate", "isDarkMode")


def rows(home):
    return {name: (place, body) for name, place, body in storelib.parts(home)}


def stop_tracking(page):
    """No window is recorded meanwhile: only the test's own changes are written."""
    page.wait_for("!!document.querySelector('[data-testid=tracking-toggle]')", what="the tracking switch")
    page.evaluate("document.querySelector('[data-testid=tracking-toggle]').click(); 0")


def changed(before, after):
    names = set(before) | set(after)
    return sorted(n for n in names if before.get(n) != after.get(n))


class LiveEntriesInParts(unittest.TestCase):

    def test_old_store_moved_into_hours_a_change_writes_one_hour_and_a_restart_reads_it_all(self):
        with hostlib.Session() as session:
            today = int((time.time() - FIXTURE_EPOCH) // 86400)
            live = open_days(DAYS, PER_DAY, newest_day=today)
            archive = [report(today - DAYS - 1, 3), report(today - DAYS - 2, 2)]
            seeded = document(entries=live, syncedReports=archive, currency="EUR")
            # As an older build left it: the live list and the archive in the one part.
            seed_store(session.home, [("document", 0, seeded)])

            first = session.start_host()
            page = first.page()
            returning_user(page)
            stop_tracking(page)
            # The first change stores the document in parts, in one transaction.
            hostlib.wait_until(lambda: storelib.ORDER_PART in rows(session.home), what="the live entries in parts")
            stored = rows(session.home)
            hours = {e["startTime"][:13] for e in live}
            self.assertEqual(sorted(n for n in stored if n.startswith(storelib.ENTRY_PREFIX)),
                             sorted(storelib.ENTRY_PREFIX + h for h in hours))
            self.assertGreater(len(hours), 2 * DAYS)
            self.assertEqual(storelib.document_text(session.home), seeded)

            # A Billable switch writes its entry's hour and nothing else.
            page.wait_for(f"!!document.querySelector('{FIRST_SWITCH}')", what="a live entry's card")
            card = page.evaluate("document.querySelector('[data-testid=entry-card]').dataset.entryId")
            entry = next(e for e in live if e["id"] == card)
            before = rows(session.home)
            page.evaluate(f"document.querySelector('{FIRST_SWITCH}').click(); 0")
            state = storelib.wait_stored(
                session.home, lambda s: next(e for e in s["entries"] if e["id"] == card)["isBillable"]
                != entry["isBillable"], "the Billable switch stored")
            time.sleep(0.5)
            after = rows(session.home)
            self.assertEqual(changed(before, after), [storelib.ENTRY_PREFIX + entry["startTime"][:13]])
            expected = [dict(e, isBillable=not e["isBillable"]) if e["id"] == card else e for e in live]
            self.assertEqual(state["entries"], expected)
            self.assertEqual(page.errors, [])
            self.assertEqual(first.stop(), 0, first.output())

            # The restarted page reads exactly that document back: its next
            # change (the theme) leaves every live hour as it was.
            second = session.start_host()
            page = second.page()
            page.wait_for(f"!!document.querySelector('{FIRST_SWITCH}')", what="the cards after the restart")
            stop_tracking(page)
            shown = page.evaluate(f"document.querySelector('[data-entry-id=\"{card}\"] [role=switch]')"
                                  ".getAttribute('aria-checked')")
            self.assertEqual(shown, json.dumps(not entry["isBillable"]))
            page.evaluate("document.querySelector('[data-testid=theme-toggle]').click(); 0")
            storelib.wait_stored(session.home, lambda s: s["isDarkMode"], "the dark theme stored")
            self.assertEqual(changed(after, rows(session.home)), ["document"])
            text = document(entries=expected, syncedReports=archive, currency="EUR", isDarkMode=True)
            self.assertEqual(storelib.document_text(session.home), text)

            # The end of the day: its backup holds what the page holds, byte for
            # byte as the page writes it, and every live hour goes into the archive.
            self.assertTrue(click_text(page, "Zakończ Dzień"))
            folder = os.path.join(session.home, "Documents", "Ostrev_Backups")
            path = hostlib.wait_until(
                lambda: next((os.path.join(folder, n) for n in os.listdir(folder)
                              if n.endswith(".json")), None)
                if os.path.isdir(folder) else None, what="the end-of-day backup")
            backup = hostlib.wait_until(lambda: storelib.read_json(path), what="the whole backup file")
            held = json.loads(text)["state"]
            layout = {k: held[k] for k in BACKUP_KEYS}
            layout["timestamp"] = backup["timestamp"]
            with open(path, encoding="utf-8") as f:
                self.assertEqual(f.read(), json.dumps(layout, indent=2, ensure_ascii=False))
            storelib.wait_stored(session.home, lambda s: s["entries"] == [], "the day archived")
            archived = rows(session.home)
            self.assertEqual([n for n in archived if n.startswith(storelib.ENTRY_PREFIX)], [])
            self.assertEqual(archived[storelib.ORDER_PART][1], "[]")
            state = storelib.stored_state(session.home)
            self.assertEqual(state["syncedReports"][0]["entries"], expected)
            self.assertEqual(state["syncedReports"][1:], archive)
            self.assertEqual(page.errors, [])
            self.assertEqual(second.stop(), 0, second.output())

    def test_a_sigkill_while_an_older_store_moves_into_hours_leaves_it_whole(self):
        rng = random.Random(int(os.environ.get("OSTREV_STORE_SEED", "34")))
        with hostlib.Session() as session:
            today = int((time.time() - FIXTURE_EPOCH) // 86400)
            seeded = document(entries=open_days(DAYS, PER_DAY, newest_day=today))
            moved = 0
            for run in range(6):
                for suffix in ("", "-wal", "-shm"):
                    with contextlib.suppress(FileNotFoundError):
                        os.remove(storelib.store_path(session.home) + suffix)
                seed_store(session.home, [("document", 0, seeded)])
                host = session.start_host()
                # From before the page has read the store to after its first
                # change has moved the list into hours.
                time.sleep(rng.uniform(0.3, 6.0))
                os.kill(host.pid, signal.SIGKILL)
                host.wait_exit()
                host.kill()
                # Either the older form as it was, or the parts written whole.
                self.assertEqual(storelib.integrity(session.home), "ok", f"run {run}")
                self.assertEqual(storelib.document_text(session.home), seeded, f"run {run}")
                moved += storelib.ORDER_PART in rows(session.home)
            print(f"moved into hours before the kill in {moved} of 6 runs", file=sys.stderr)


if __name__ == "__main__":
    unittest.main()
