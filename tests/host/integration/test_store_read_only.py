"""A data folder that takes no writes (a read-only mount): the program shows
the stored history and tells the user that changes are not saved, writes
nothing, and finds everything again once the folder can be written. Both
after a clean stop and after a kill, which leaves committed changes in the
store's journal."""

import os
import shutil
import signal
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import hostlib  # noqa: E402
import storelib  # noqa: E402
from storelib import DARK, wait_stored  # noqa: E402
from store_fixtures import click_text, compact, document, report, returning_user, seed_store  # noqa: E402

MARKER = "Projekt-z-historii-3K"
PROJECT = {"id": "p_1", "name": MARKER, "client": "", "clientId": "",
           "color": "bg-zinc-900 dark:bg-zinc-100", "phases": [], "billingType": "hourly",
           "status": "active", "keywords": []}
NOTICE = "document.querySelector('[data-testid=storage-start-notice]')"
THEME_TOGGLE = "document.querySelector('[data-testid=theme-toggle]').click(); 0"

# Runs the program in a mount namespace of its own, where the data folder is
# mounted read-only over itself: what a read-only mount gives, also to root.
READ_ONLY_WRAPPER = """#!/bin/sh
set -e
mount --make-rprivate /
mount --bind "$OSTREV_READ_ONLY" "$OSTREV_READ_ONLY"
mount -o remount,ro,bind "$OSTREV_READ_ONLY"
exec "$@"
"""


def can_mount_read_only():
    probe = ["unshare", "-m", "sh", "-c", "mount --make-rprivate / && mount -t tmpfs none /mnt"]
    try:
        return shutil.which("unshare") and subprocess.run(probe, capture_output=True).returncode == 0
    except OSError:
        return False


def folder_bytes(folder):
    """Every file's bytes, by name: what a session left in the folder."""
    found = {}
    for name in sorted(os.listdir(folder)):
        path = os.path.join(folder, name)
        if os.path.isfile(path):
            with open(path, "rb") as f:
                found[name] = f.read()
    return found


@unittest.skipUnless(can_mount_read_only(), "needs a mount namespace (root or user namespaces)")
class ReadOnlyStoreTest(unittest.TestCase):

    def run_case(self, killed):
        with hostlib.Session() as session:
            seed_store(session.home, [("document", 0, document(projects=[PROJECT])),
                                      *[(f"report:{p}", p, compact(report(p, 20))) for p in range(3)]])
            setup = session.start_host()
            returning_user(setup.page())
            self.assertEqual(setup.stop(), 0, setup.output())
            changed = session.start_host()
            changed.page().evaluate(THEME_TOGGLE)
            wait_stored(session.home, lambda s: s["isDarkMode"], "the dark theme stored")
            data = os.path.dirname(storelib.store_path(session.home))
            if killed:
                os.kill(changed.pid, signal.SIGKILL)
                changed.wait_exit()
                changed.kill()
                self.assertGreater(os.path.getsize(storelib.store_path(session.home) + "-wal"), 0,
                                   "the change is in the journal only")
            else:
                self.assertEqual(changed.stop(), 0, changed.output())
            before = folder_bytes(data)

            wrapper = os.path.join(session.tmp, "read-only.sh")
            with open(wrapper, "w") as f:
                f.write(READ_ONLY_WRAPPER)
            os.chmod(wrapper, 0o755)
            host = session.start_host(binary="unshare", args=["-m", wrapper, hostlib.product_binary()],
                                      env={"OSTREV_READ_ONLY": data})
            page = host.page()
            page.wait_for("!!document.querySelector('[data-testid=theme-toggle]')", what="the main layout")
            notice = page.wait_for(NOTICE + " && " + NOTICE + ".innerText", what="the notice")
            self.assertIn("tylko do odczytu, więc zmiany nie są zapisywane", notice)
            self.assertTrue(page.evaluate(DARK), "the last stored change is shown")
            archive = page.evaluate("window.__OSTREV_SHELL__.readStoreParts('report:')")
            self.assertEqual(archive["state"], "read-only")
            self.assertEqual(len(archive["parts"]), 3)
            self.assertTrue(click_text(page, "Projekty"))
            page.wait_for(f"document.body.innerText.includes('{MARKER}')", what="the stored project")
            page.evaluate("new Promise((r) => setTimeout(r, 1000))")  # the view's fade-in
            session.screenshot(hostlib.artifact_path(f"store-read-only-{'killed' if killed else 'stopped'}.png"))
            # A later start that sees the folder read-only too finds this program.
            second = session.start_host(binary="nsenter",
                                        args=["-m", "-t", str(host.pid), hostlib.product_binary()])
            self.assertEqual(second.wait_exit(10), 0, second.output())
            self.assertIn("already running", second.output())
            # A change this session is not saved, and refused without harm.
            page.evaluate(THEME_TOGGLE)
            page.evaluate("new Promise((r) => setTimeout(r, 1000))")
            self.assertEqual(page.errors, [])
            self.assertEqual(host.stop(), 0, host.output())
            self.assertEqual(folder_bytes(data), before, "nothing in the data folder changed")

            # Writable again: all of it is there, and changes are stored again.
            again = session.start_host()
            page = again.page()
            page.wait_for(DARK, what="the stored dark theme")
            self.assertFalse(page.evaluate(NOTICE + " !== null"))
            page.evaluate(THEME_TOGGLE)
            wait_stored(session.home, lambda s: not s["isDarkMode"], "the light theme stored")
            self.assertEqual(len(storelib.report_bodies(session.home)), 3)
            self.assertEqual(again.stop(), 0, again.output())

    def test_after_a_clean_stop(self):
        self.run_case(killed=False)

    def test_after_a_kill(self):
        self.run_case(killed=True)


if __name__ == "__main__":
    unittest.main()
