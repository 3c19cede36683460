"""The page's stored document as the host keeps it: the SQLite file in the
program's data folder, its parts joined the way the page joins them: the
small part, the live entries from their hours' parts in the order part's
runs, and the archived days."""

import contextlib
import json
import os
import sqlite3

import hostlib

REPORTS_KEY = '"syncedReports":['
ENTRY_PREFIX = "entries:"
ORDER_PART = "entry-order"
# The small part's opening while the live entries are kept in parts of their own.
EMPTY_LIVE_HEAD = '{"state":{"entries":[]'


def store_path(home):
    return os.path.join(home, ".local/share/com.ostrev.desktop/document.sqlite")


def parts(home):
    """[(name, place, body)] by place, then name; [] while there is no file."""
    path = store_path(home)
    if not os.path.exists(path):
        return []
    # Read-only, beside a running host: WAL lets both go on.
    with contextlib.closing(sqlite3.connect(f"file:{path}?mode=ro", uri=True, timeout=30)) as db:
        return db.execute("SELECT name, place, body FROM parts ORDER BY place, name").fetchall()


def items(body):
    """The texts of a compact JSON list's elements, exactly as stored."""
    decoder = json.JSONDecoder()
    found, at = [], 1
    while body[at] != "]":
        _, end = decoder.raw_decode(body, at)
        found.append(body[at:end])
        at = end + (body[end] == ",")
    return found


def live_entries(found):
    """The live entries' texts in list order, or None where the small part holds them itself."""
    doc = next((body for name, _, body in found if name == "document"), "")
    order = next((body for name, _, body in found if name == ORDER_PART), None)
    if order is None or not doc.startswith(EMPTY_LIVE_HEAD):
        return None
    hours = {name[len(ENTRY_PREFIX):]: items(body) for name, _, body in found
             if name.startswith(ENTRY_PREFIX)}
    taken = {hour: 0 for hour in hours}
    out = []
    for hour, count in json.loads(order):
        out += hours[hour][taken[hour]:taken[hour] + count]
        taken[hour] += count
    assert all(taken[h] == len(hours[h]) for h in hours), "an hour's part holds entries the order leaves out"
    return out


def document_text(home, found=None):
    """The document text, or None while the store holds none."""
    found = parts(home) if found is None else found
    doc = next((body for name, _, body in found if name == "document"), None)
    if doc is None:
        return None
    cut = doc.rindex(REPORTS_KEY) + len(REPORTS_KEY)
    reports = [body for name, _, body in found if name.startswith("report:")]
    doc = doc[:cut] + ",".join(reports) + doc[cut:]
    entries = live_entries(found)
    if entries is None:
        return doc
    return '{"state":{"entries":[' + ",".join(entries) + "]" + doc[len(EMPTY_LIVE_HEAD):]


def stored_state(home):
    """The document's "state", or None."""
    text = document_text(home)
    return json.loads(text)["state"] if text is not None else None


DARK = "document.documentElement.classList.contains('dark')"


def wait_stored(home, predicate, what):
    return hostlib.wait_until(lambda: (lambda s: s if s is not None and predicate(s) else None)(
        stored_state(home)), what=what)


def report_bodies(home):
    return [body for name, _, body in parts(home) if name.startswith("report:")]


def integrity(home):
    """SQLite's own check of the stored file: "ok" when it is whole."""
    with contextlib.closing(sqlite3.connect(store_path(home), timeout=30)) as db:
        return db.execute("PRAGMA quick_check").fetchone()[0]


def read_json(path):
    """The JSON in a file, or None while it cannot be read whole."""
    try:
        with open(path, encoding="utf-8") as f:
            return json.load(f)
    except (OSError, ValueError):
        return None
