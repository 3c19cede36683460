"""The page's window.print() in the desktop program: the request reaches the
host, which prints the page (to a PDF file here, with no dialog) as its print
styles lay it out, while the window goes on answering."""

import json
import os
import subprocess
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import hostlib  # noqa: E402


def week_document():
    """A project and two entries on this week's Monday, archived."""
    now = time.localtime()
    monday = time.mktime((now.tm_year, now.tm_mon, now.tm_mday - (now.tm_wday), 9, 0, 0, 0, 0, -1))

    def iso(seconds):
        return time.strftime("%Y-%m-%dT%H:%M:%S.000Z", time.gmtime(seconds))

    def entry(i, offset_min, minutes, title, category):
        start = monday + offset_min * 60
        return {
            "id": f"t_{i}", "startTime": iso(start), "endTime": iso(start + minutes * 60),
            "durationMinutes": minutes, "application": "Code", "windowTitle": title,
            "category": category, "status": "active", "isBillable": True, "userVerified": True,
            "projectId": "p_1",
        }

    entries = [entry(2, 90, 30, "Zoom call", "communication"), entry(1, 0, 80, "app.ts", "development")]
    project = {"id": "p_1", "name": "Sklep internetowy", "client": "", "clientId": "",
               "color": "bg-blue-500", "phases": [], "billingType": "hourly", "status": "active",
               "keywords": []}
    report = {"date": iso(monday + 8 * 3600), "totalSeconds": 110 * 60, "estimatedEarnings": 0,
              "entries": entries}
    state = {"entries": [], "projects": [project], "clients": [], "invoices": [], "rules": [],
             "syncedReports": [report], "currency": "PLN", "bossEmail": "", "hourlyRate": 0,
             "isDarkMode": False, "backupDirectory": None}
    return json.dumps({"state": state, "version": 0}, separators=(",", ":"))


class PrintTest(unittest.TestCase):
    def test_the_weekly_review_prints_to_pdf_and_the_window_stays_responsive(self):
        with hostlib.Session() as session:
            host = session.start_host(test_hooks=True)
            page = host.page()
            seed = {
                "cleared_for_tests_v1": "true",
                "ostrev-saved-email": "ala@example.com",
                "ct_v2_last_heartbeat": str(int(time.time() * 1000)),
                "ostrev-storage": week_document(),
            }
            page.evaluate(f"Object.entries({json.dumps(seed)}).forEach(([k, v]) => localStorage.setItem(k, v))")
            page.reload()
            page.wait_for("!!document.querySelector('[data-testid=sidebar] [data-view=weekly]')",
                          what="the sidebar")
            page.evaluate("document.querySelector('[data-testid=sidebar] [data-view=weekly]').click()")
            page.wait_for("!!document.querySelector('[data-testid=weekly-project-row]')", what="the review")

            pdf = os.path.join(session.tmp, "przegląd tygodnia.pdf")
            host.control("print-to", path=pdf)
            clicked = page.evaluate(
                """(() => { const b = [...document.querySelectorAll('button')]
                       .find(x => x.textContent.trim() === 'Eksportuj PDF');
                     b.click(); return performance.now(); })()"""
            )
            self.assertIsInstance(clicked, (int, float))
            # The page answers at once while the engine prints.
            self.assertEqual(page.evaluate("1 + 1"), 2)
            done = hostlib.wait_until(lambda: host.control("prints")["finished"] >= 1, what="the print")
            self.assertTrue(done)
            status = host.control("prints")
            self.assertEqual((status["finished"], status["succeeded"]), (1, True))
            self.assertEqual(page.evaluate("document.querySelector('[data-testid=weekly-review]') !== null"), True)
            self.assertTrue(host.control("visible")["visible"])

            with open(hostlib.artifact_path("weekly-review-print.pdf"), "wb") as out, open(pdf, "rb") as f:
                out.write(f.read())
            text = subprocess.run(["pdftotext", "-layout", pdf, "-"], capture_output=True, text=True,
                                  check=True, timeout=hostlib.DEFAULT_TIMEOUT).stdout
            for part in ["Weekly Review", "Podsumowanie Tygodnia (", "Całkowity Czas", "1h 50m 0s",
                         "Weekly Reconstruction", "Sklep internetowy", "Projekty", "Refleksja & Notatki"]:
                self.assertIn(part, text)
            # Print styles: no sidebar, no header bar, no buttons.
            for absent in ["Eksportuj PDF", "Dziś", "Zakończ Dzień", "Dzienna Oś Czasu"]:
                self.assertNotIn(absent, text)
            self.assertEqual(page.errors, [])
            self.assertEqual(host.stop(), 0, host.output())


if __name__ == "__main__":
    unittest.main()
