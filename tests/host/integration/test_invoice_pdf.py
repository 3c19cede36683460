"""The invoice PDF as the desktop program saves it, read back as a person
would read it: the pictures of its pages, through OCR. The printout is an
image in the file, so its text can only be judged from the pixels: the title
on one line with the invoice number readable under it, and on every page of a
long invoice the table's head row, the invoice number and the page number."""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import hostlib  # noqa: E402
from store_fixtures import compact, document, returning_user, seed_store  # noqa: E402

DPI = 150
PX = DPI / 25.4 * 210 / 800  # image pixels per CSS pixel of the 800 px printout
CLIENT = {"id": "c1", "name": "Przędzalnia Łódź-Bałuty „Żółw” Sp. z o.o.", "nip": "725-000-00-00",
          "address": "ul. Włókiennicza 7, 90-001 Łódź", "email": "", "defaultCurrency": "PLN"}


def invoice(inv_id, number, lines):
    items = [{"id": f"item_{inv_id}_{i}", "description": f"Pozycja {i}: wdrożenie modułu raportów",
              "quantity": 2, "unitPrice": 150, "netAmount": 300} for i in range(1, lines + 1)]
    return {"id": inv_id, "number": number, "clientId": "c1", "issueDate": "2026-12-01",
            "dueDate": "2026-12-15", "items": items, "netTotal": 300 * lines, "vatRate": 23,
            "grossTotal": 369 * lines, "ksefStatus": "unsubmitted"}


def page_count(pdf):
    info = subprocess.run(["pdfinfo", pdf], capture_output=True, text=True, check=True).stdout
    return int(re.search(r"Pages:\s+(\d+)", info).group(1))


def ocr_words(pdf, page, top, height, tmp, width=800):
    """The words OCR reads in a part of a page (in the printout's CSS pixels
    from the page's top left): [(text, line key, left, top, right, bottom)]."""
    base = os.path.join(tmp, f"p{page}-{top}-{width}")
    subprocess.run(["pdftoppm", "-r", str(DPI), "-f", str(page), "-l", str(page), "-singlefile", "-png",
                    "-x", "0", "-y", str(round(top * PX)), "-W", str(round(width * PX)),
                    "-H", str(round(height * PX)), pdf, base], check=True, timeout=hostlib.DEFAULT_TIMEOUT)
    tsv = subprocess.run(["tesseract", base + ".png", "-", "--psm", "6", "tsv"], capture_output=True,
                         text=True, check=True, timeout=hostlib.DEFAULT_TIMEOUT,
                         env={**os.environ, "OMP_THREAD_LIMIT": "1"}).stdout
    words = []
    for row in tsv.splitlines()[1:]:
        f = row.split("\t")
        if len(f) == 12 and f[11].strip():
            left, top_, width, height_ = map(int, f[6:10])
            words.append((f[11], (f[2], f[3], f[4]), left, top_, left + width, top_ + height_))
    return words


def ocr_lines(words):
    """The lines' texts, each word joined by one blank."""
    lines = {}
    for text, key, *_ in words:
        lines.setdefault(key, []).append(text)
    return [" ".join(w) for w in lines.values()]


def squeezed(text):
    return re.sub(r"\s+", "", text)


class InvoicePdfTest(unittest.TestCase):
    def save_pdf(self, host, page, number, keep_as):
        """Clicks "Zapisz do PDF" on the invoice's row; returns the saved file's copy among the artifacts."""
        clicked = page.evaluate(
            f"""(() => {{
              const row = [...document.querySelectorAll('[data-testid=invoice-row]')]
                .find(r => r.textContent.includes({compact(number)}));
              const b = row && [...row.querySelectorAll('button')].find(b => b.textContent.includes('Zapisz do PDF'));
              if (!b) return false;
              b.click();
              return true;
            }})()""")
        self.assertTrue(clicked)
        # The capture and its compression run in script: minutes on a loaded machine.
        hostlib.wait_until(lambda: host.control("modal")["open"], timeout=600, what="the saved file's message")
        text = host.control("modal")["text"]
        self.assertTrue(text.startswith("Zapisano plik:\n"), text)
        path = text.split("\n", 1)[1]
        host.control("press", button="OK")
        hostlib.wait_until(lambda: not host.control("modal")["open"], what="the message to close")
        kept = hostlib.artifact_path(keep_as)
        shutil.copy(path, kept)
        subprocess.run(["pdftoppm", "-r", "60", "-png", kept, kept[:-4]], check=True)
        return kept

    def test_the_saved_invoice_reads_as_it_shows_on_every_page(self):
        tmp = tempfile.mkdtemp(prefix="ostrev-ocr-")
        self.addCleanup(shutil.rmtree, tmp, True)
        invoices = [invoice("inv1", "FV 1/12/2026", 3), invoice("inv2", "FV 2/12/2026", 38)]
        with hostlib.Session() as session:
            seed_store(session.home, [("document", 0, document(clients=[CLIENT], invoices=invoices))])
            host = session.start_host(test_hooks=True)
            page = host.page()
            returning_user(page)
            page.evaluate("document.querySelector('[data-testid=sidebar] [data-view=invoices]').click(); 0")
            page.wait_for("document.querySelectorAll('[data-testid=invoice-row]').length === 2", what="the list")
            short = self.save_pdf(host, page, "FV 1/12/2026", "invoice-short.pdf")
            long = self.save_pdf(host, page, "FV 2/12/2026", "invoice-38-lines.pdf")
            self.assertEqual(page.errors, [])
            self.assertEqual(host.stop(), 0, host.output())

        # The head's left side: "FAKTURA VAT" as one line, and "Numer: FV
        # 1/12/2026" as the next, read whole and wholly below the title.
        self.assertEqual(page_count(short), 1)
        words = ocr_words(short, 1, 40, 120, tmp, width=400)
        lines = [squeezed(line) for line in ocr_lines(words)]
        self.assertEqual(lines, ["FAKTURAVAT", "Numer:FV1/12/2026"])
        title = [w for w in words if w[0] in ("FAKTURA", "VAT")]
        number = [w for w in words if w[0] in ("Numer:", "FV", "1/12/2026")]
        self.assertEqual(len({w[1] for w in title}), 1, title)
        self.assertLess(max(w[5] for w in title), min(w[3] for w in number), (title, number))

        # Every page of the long invoice: the head row at the top of the
        # table, the invoice number and "Strona N z M" at the foot.
        count = page_count(long)
        self.assertGreaterEqual(count, 3)
        for n in range(1, count + 1):
            foot = squeezed(" ".join(ocr_lines(ocr_words(long, n, 1131 - 60, 60, tmp))))
            self.assertIn("FakturaVATFV2/12/2026", foot, f"page {n}")
            self.assertIn(f"Strona{n}z{count}", foot, f"page {n}")
            # The head row opens a continued page; on the first it follows the parties.
            band = (55, 55) if n > 1 else (300, 250)
            head = squeezed(" ".join(ocr_lines(ocr_words(long, n, *band, tmp))))
            for column in ["Lp.", "Nazwa", "CenaNetto", "VAT", "Netto"]:
                self.assertIn(column, head, f"page {n}: {head}")
        last = squeezed(" ".join(ocr_lines(ocr_words(long, count, 60, 1131 - 120, tmp))))
        self.assertIn("Pozycja38", last)
        self.assertIn("DoZapłaty", last.replace("Zaptaty", "Zapłaty"))


if __name__ == "__main__":
    unittest.main()
