"""The tray's "Zakoncz" ends the program with status 0 at once, hidden or
shown, and what the page stored just before is there at the next start."""

import json
import os
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import traylib  # noqa: E402

traylib.use_system_python()

import hostlib  # noqa: E402

KEY = "ostrev-quit-test"


class QuitTest(unittest.TestCase):
    def test_quit_keeps_what_the_page_wrote_just_before(self):
        with hostlib.Session() as session:
            tray = traylib.SniTray(session)
            previous = None
            for run, hide_first in enumerate((True, False)):
                host, window, page = traylib.start_host(session, tray)
                self.assertEqual(page.evaluate(f"localStorage.getItem({KEY!r})"), previous)
                if hide_first:
                    session.run(["wmctrl", "-i", "-c", hex(window)])
                    traylib.wait_hidden(session, window)
                else:
                    traylib.wait_in_front(session, window)

                value = f"zapis {run}: zażółć"
                page.evaluate(f"localStorage.setItem({KEY!r}, {json.dumps(value)}); true")
                # The engine writes local storage out a few seconds after a change.
                time.sleep(1.0)
                tray.click("Zakoncz")
                self.assertEqual(host.wait_exit(20), 0, host.output())
                previous = value

            host = session.start_host()
            self.assertEqual(host.page().evaluate(f"localStorage.getItem({KEY!r})"), previous)
            self.assertEqual(host.stop(), 0, host.output())


if __name__ == "__main__":
    unittest.main(verbosity=2)
