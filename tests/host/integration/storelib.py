"""The page's stored document as the host keeps it: the SQLite file in the
program's data folder, its parts joined the way the page joins them."""

import contextlib
import json
import os
import sqlite3

import hostlib

REPORTS_KEY = '"syncedReports":['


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


def document_text(home):
    """The document text, or None while the store holds none."""
    found = parts(home)
    doc = next((body for name, _, body in found if name == "document"), None)
    if doc is None:
        return None
    cut = doc.rindex(REPORTS_KEY) + len(REPORTS_KEY)
    reports = [body for name, _, body in found if name.startswith("report:")]
    return doc[:cut] + ",".join(reports) + doc[cut:]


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
