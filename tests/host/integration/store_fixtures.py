"""Stored documents for the host tests: a year of history (250 archived days
of 300 entries) written into the host's store file as the page writes it."""

import contextlib
import json
import os
import sqlite3
import time

import storelib

APPLICATION_ID = 0x4F535456


def compact(value):
    return json.dumps(value, separators=(",", ":"), ensure_ascii=False)


def iso(seconds):
    return time.strftime("%Y-%m-%dT%H:%M:%S.000Z", time.gmtime(seconds))


def entry(day, i):
    start = 1704067200 + day * 86400 + i * 120
    return {
        "id": f"t_{start}000_{i:x}abcdefg",
        "startTime": iso(start),
        "endTime": iso(start + 90),
        "durationMinutes": 1 + i % 7,
        "application": "Visual Studio Code" if i % 3 else "Google Chrome",
        "windowTitle": f"Projekt {i % 11} — plik-{i}.tsx — Ostrev",
        "category": "development" if i % 3 else "research",
        "status": "active",
        "isBillable": i % 5 != 0,
        "userVerified": i % 2 == 0,
    }


def report(day, entries_per_day=300):
    entries = [entry(day, i) for i in range(entries_per_day)]
    return {
        "date": time.strftime("%Y-%m-%dT16:00:00.000Z", time.gmtime(1704067200 + day * 86400)),
        "totalSeconds": sum(e["durationMinutes"] * 60 for e in entries),
        "estimatedEarnings": 1234.5,
        "entries": entries,
    }


def document(**state):
    base = {
        "entries": [],
        "projects": [],
        "clients": [],
        "invoices": [],
        "rules": [],
        "syncedReports": [],
        "currency": "PLN",
        "bossEmail": "",
        "hourlyRate": 0,
        "isDarkMode": False,
        "backupDirectory": None,
    }
    base.update(state)
    return compact({"state": base, "version": 0})


def open_days(days, entries_per_day, newest_day):
    """Live entries of `days` days left open, newest first as tracking leaves
    them, but with every 40th moved to the front, as merged entries and the
    timesheet's entries for earlier days go."""
    listed = [entry(day, i) for day in range(newest_day, newest_day - days, -1)
              for i in reversed(range(entries_per_day))]
    return [e for n, e in enumerate(listed) if n % 40 == 3] + [e for n, e in enumerate(listed) if n % 40 != 3]


def year_parts(days=250, entries_per_day=300, newest_day=None):
    """[(name, place, body)]: newest day first, as the archive keeps them; the
    days are counted from the fixtures' first day, the newest `days - 1` unless
    given."""
    if newest_day is None:
        newest_day = days - 1
    parts = [("document", 0, document(projects=[{"id": "p_1", "name": "Strona", "client": "",
                                                  "clientId": "", "color": "bg-zinc-900 dark:bg-zinc-100",
                                                  "phases": [], "billingType": "hourly",
                                                  "status": "active", "keywords": []}]))]
    for place, day in enumerate(range(newest_day, newest_day - days, -1)):
        parts.append((f"report:{place}", place, compact(report(day, entries_per_day))))
    return parts


def seed_store(home, parts):
    path = storelib.store_path(home)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with contextlib.closing(sqlite3.connect(path)) as db:
        db.execute("PRAGMA journal_mode = WAL")
        db.execute("CREATE TABLE parts (name TEXT PRIMARY KEY NOT NULL, place INTEGER NOT NULL,"
                   " body TEXT NOT NULL)")
        db.execute(f"PRAGMA application_id = {APPLICATION_ID}")
        db.execute("PRAGMA user_version = 1")
        db.executemany("INSERT INTO parts VALUES (?, ?, ?)", parts)
        db.commit()
    return path


def seed_year_for_a_returning_user(session):
    """A year of history in the session's store, and a first start past the
    identity screen, as the start-up benchmarks begin."""
    parts = year_parts()
    seed_store(session.home, parts)
    print(f"store: {sum(len(b) for _, _, b in parts) / 1e6:.1f} M characters in {len(parts)} parts")
    setup = session.start_host()
    returning_user(setup.page())
    setup.stop()


def returning_user(page):
    """Past the one-time first-start wipe and the identity screen."""
    page.evaluate("localStorage.setItem('cleared_for_tests_v1', 'true');"
                  "localStorage.setItem('ostrev-saved-email', 'Ala Nowak'); 0")
    page.reload()
    page.wait_for("!!document.querySelector('[data-testid=theme-toggle]')", what="the main layout")


def click_text(page, text):
    """Clicks the first button whose text holds `text`."""
    return page.evaluate(
        "(() => { const b = [...document.querySelectorAll('button')]"
        f".find(b => b.textContent.includes({compact(text)})); if (!b) return false; b.click(); return true; }})()"
    )
