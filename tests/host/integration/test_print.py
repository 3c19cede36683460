"""The page's window.print() in the desktop program: the request reaches the
host, which prints the page (to a PDF file here, with no dialog) as its print
styles lay it out, while the window goes on answering; the print dialog offers
the weekly review's own file name in Documents, not print.pdf where the
program was started. On paper no card is split across two pages."""

import os
import re
import subprocess
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import hostlib  # noqa: E402
from store_fixtures import compact, document, iso, returning_user, seed_store  # noqa: E402

EXPORT_BUTTON = "[...document.querySelectorAll('button')].find(x => x.textContent.trim() === 'Eksportuj PDF')"


# Each card's caption, and a part of what it says.
CARDS = [
    ("CAŁKOWITYCZAS", "1h50m0s"),
    ("WEEKLYINSIGHTS", "Najlepszywynik(billable)"),
    ("WeeklyReconstruction", "Wtymtygodniurobiłeśgłównie:"),
    ("AKTYWNOŚĆ", "Najwięcejczasupochłonęło"),
    ("FOCUS", "Najdłuższyfokus:"),
    ("KONTEKST", "Przełączałsię"),
    ("ROZPRASZACZ", "Głównyrozpraszacz:"),
    ("Projekty", "100.0%"),
    ("Refleksja&Notatki", "Zapiszswojeprzemyślenia"),
]


def page_count(pdf):
    info = subprocess.run(["pdfinfo", pdf], capture_output=True, text=True, check=True,
                          timeout=hostlib.DEFAULT_TIMEOUT).stdout
    return int(re.search(r"Pages:\s+(\d+)", info).group(1))


def this_monday(days=0):
    """The date of this week's Monday (moved by `days`), as the page names it."""
    now = time.localtime()
    monday = time.mktime((now.tm_year, now.tm_mon, now.tm_mday - now.tm_wday + days, 12, 0, 0, 0, 0, -1))
    return time.strftime("%Y-%m-%d", time.localtime(monday))


def week_parts():
    """A project and two entries on this week's Monday, archived."""
    now = time.localtime()
    monday = time.mktime((now.tm_year, now.tm_mon, now.tm_mday - (now.tm_wday), 9, 0, 0, 0, 0, -1))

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
    return [("document", 0, document(projects=[project])), ("report:0", 0, compact(report))]


class PrintTest(unittest.TestCase):
    def test_the_weekly_review_prints_to_pdf_and_the_window_stays_responsive(self):
        with hostlib.Session() as session:
            seed_store(session.home, week_parts())
            host = session.start_host(test_hooks=True)
            page = host.page()
            returning_user(page)
            page.evaluate("document.querySelector('[data-testid=sidebar] [data-view=weekly]').click()")
            page.wait_for("!!document.querySelector('[data-testid=weekly-project-row]')", what="the review")
            # The day chart's code is loaded on its own, after the view.
            page.wait_for("!!document.querySelector('.recharts-bar-rectangle')", what="the day chart")

            pdf = os.path.join(session.tmp, "przegląd tygodnia.pdf")
            host.control("print-to", path=pdf)
            clicked = page.evaluate(f"(() => {{ {EXPORT_BUTTON}.click(); return performance.now(); }})()")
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
            for part in ["Weekly Review", "Podsumowanie Tygodnia (", "1h 50m 0s", "Weekly Reconstruction",
                         "W tym tygodniu robiłeś głównie:", "Pon", "Ndz", "Sklep internetowy", "Projekty",
                         "Refleksja & Notatki"]:
                self.assertIn(part, text)
            # Captions are drawn in capitals with wide letter spacing, which
            # pdftotext reads with blanks inside the words.
            squeezed = re.sub(r"\s+", "", text)
            for caption in ["Całkowity Czas", "Weekly Insights", "Rekonstrukcja Tygodnia", "Aktywność"]:
                self.assertIn(re.sub(r"\s+", "", caption.upper()), squeezed)
            # Each card is whole on one page: its caption and what it says
            # are printed on the same page (captions in capitals, as drawn).
            pages = [re.sub(r"\s+", "", subprocess.run(
                ["pdftotext", "-f", str(n), "-l", str(n), pdf, "-"], capture_output=True, text=True,
                check=True, timeout=hostlib.DEFAULT_TIMEOUT).stdout) for n in range(1, page_count(pdf) + 1)]
            for caption, says in CARDS:
                holding = [n for n, page_text in enumerate(pages, 1) if caption in page_text]
                self.assertEqual(len(holding), 1, (caption, holding))
                self.assertIn(says, pages[holding[0] - 1], f"{caption} on page {holding[0]}")
            # Print styles: no sidebar, no header bar, no buttons.
            for absent in ["Eksportuj PDF", "Wyślij na email", "Dziś", "Zakończ Dzień", "Dzienna Oś Czasu"]:
                self.assertNotIn(absent, text)

            # Without a test target the request opens the print dialog, which
            # leaves the page and the window answering; cancelling prints nothing
            # and a later request opens it again. Its file is the shown week's
            # review in Documents, the week before's after paging back.
            host.control("print-to", path="")
            documents = os.path.join(session.home, "Documents")
            self.assertTrue(os.path.isdir(documents))
            mondays = [this_monday(), this_monday(-7)]
            for monday in mondays:
                page.evaluate(f"{EXPORT_BUTTON}.click(); 0")
                dialog = hostlib.wait_until(
                    lambda: (lambda d: d if d["open"] else None)(host.control("print-dialog")),
                    what="the print dialog")
                expected = os.path.join(documents, f"Podsumowanie_{monday}.pdf")
                self.assertEqual((dialog["file"], dialog["file_shown"], dialog["offered"]),
                                 (expected, True, expected))
                self.assertEqual(page.evaluate("document.title"), "OSTREV")
                session.screenshot(hostlib.artifact_path(f"print-dialog-{monday}.png"))
                self.assertEqual(page.evaluate("1 + 1"), 2)
                self.assertTrue(host.control("visible")["visible"])
                host.control("print-dialog-cancel")
                hostlib.wait_until(lambda: not host.control("print-dialog")["open"],
                                   what="the print dialog to close")
                page.evaluate("document.querySelector('[aria-label=\"Poprzedni tydzień\"]').click(); 0")
            self.assertEqual(host.control("prints")["finished"], 1)
            self.assertEqual(page.errors, [])
            self.assertEqual(host.stop(), 0, host.output())


if __name__ == "__main__":
    unittest.main()
