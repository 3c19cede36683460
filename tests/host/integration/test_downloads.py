"""Files the page offers for download in the desktop program: saved in the
user's Downloads folder (made when missing) with the page's bytes, never over
an earlier file, and the user told where each one went."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import hostlib  # noqa: E402
from store_fixtures import compact, returning_user  # noqa: E402

# Every byte value, then Polish letters in UTF-8: nothing may be re-encoded.
CONTENT = bytes(range(256)) + "Łódź, żółć".encode("utf-8")
NAME = "Timesheet_Acme_2026-12.pdf"


def download(page, name, content):
    """What an export does: a blob and a click on a link with a download name."""
    return page.evaluate(
        f"""(() => {{
          const bytes = new Uint8Array({compact(list(content))});
          const a = document.createElement('a');
          a.href = URL.createObjectURL(new Blob([bytes], {{ type: 'application/pdf' }}));
          a.download = {compact(name)};
          document.body.appendChild(a);
          a.click();
          a.remove();
          return true;
        }})()"""
    )


class DownloadsTest(unittest.TestCase):
    def test_exports_land_in_downloads_without_overwriting(self):
        with hostlib.Session() as session:
            folder = os.path.join(session.home, "Downloads")
            self.assertFalse(os.path.exists(folder))
            host = session.start_host(test_hooks=True)
            page = host.page()
            returning_user(page)
            start_url = page.url()

            def saved(path, content):
                """Waits for the file and for the host's message naming it, then closes the message."""
                hostlib.wait_until(lambda: host.control("modal")["open"], what="the message")
                box = host.control("modal")
                self.assertEqual((box["title"], box["buttons"]), ("Ostrev", ["OK"]))
                self.assertEqual(box["text"], f"Zapisano plik:\n{path}")
                with open(path, "rb") as f:
                    self.assertEqual(f.read(), content)
                host.control("press", button="OK")
                hostlib.wait_until(lambda: not host.control("modal")["open"], what="the message to close")

            self.assertTrue(download(page, NAME, CONTENT))
            first = os.path.join(folder, NAME)
            saved(first, CONTENT)

            # The same name again: a numbered file beside it, the first one kept.
            other = b"%PDF-1.3 second export"
            self.assertTrue(download(page, NAME, other))
            second = os.path.join(folder, "Timesheet_Acme_2026-12 (1).pdf")
            saved(second, other)
            with open(first, "rb") as f:
                self.assertEqual(f.read(), CONTENT)
            self.assertEqual(sorted(os.listdir(folder)), sorted([NAME, os.path.basename(second)]))

            self.assertEqual(page.url(), start_url)
            self.assertTrue(host.control("visible")["visible"])
            self.assertEqual(page.errors, [])
            self.assertEqual(host.stop(), 0, host.output())


if __name__ == "__main__":
    unittest.main()
