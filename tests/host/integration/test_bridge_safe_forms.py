"""The view never leaves the program's own origin: outside addresses, files
and new windows are refused, and a "mailto:" link goes to the user's mail
program while the page stays, and a dropped file does not replace the page."""

import http.server
import os
import sys
import threading
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import hostlib  # noqa: E402

START = "ostrev://app/index.html"


class _CountingServer(http.server.ThreadingHTTPServer):
    """A web server outside the program that counts what it is asked."""

    def __init__(self):
        self.requests = []
        owner = self

        class Handler(http.server.BaseHTTPRequestHandler):
            def do_GET(self):
                owner.requests.append(self.path)
                body = b"<!doctype html><title>outside</title><p>outside"
                self.send_response(200)
                self.send_header("Content-Type", "text/html")
                self.send_header("Content-Length", str(len(body)))
                self.end_headers()
                self.wfile.write(body)

            def log_message(self, *args):
                pass

        super().__init__(("127.0.0.1", 0), Handler)

    @property
    def url(self):
        return f"http://127.0.0.1:{self.server_address[1]}/"


class SafeFormsTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.server = _CountingServer()
        threading.Thread(target=cls.server.serve_forever, daemon=True).start()
        cls.session = hostlib.Session().__enter__()
        # A stand-in for the desktop's opener records what it is given.
        bin_dir = os.path.join(cls.session.tmp, "bin")
        os.mkdir(bin_dir)
        cls.opened = os.path.join(cls.session.tmp, "opened.txt")
        with open(os.path.join(bin_dir, "xdg-open"), "w") as f:
            f.write(f'#!/bin/sh\nprintf "%s\\n" "$1" >> "{cls.opened}"\n')
        os.chmod(os.path.join(bin_dir, "xdg-open"), 0o755)
        cls.host = cls.session.start_host(env={"PATH": bin_dir + ":" + cls.session.env["PATH"]})
        cls.window = cls.host.window()
        cls.page = cls.host.page()

    @classmethod
    def tearDownClass(cls):
        try:
            assert cls.host.stop() == 0, cls.host.output()
        finally:
            cls.session.close()
            cls.server.shutdown()
            cls.server.server_close()

    def assert_page_stayed(self):
        # Give a navigation time to happen, if one were going to.
        self.page.evaluate("new Promise(r => setTimeout(r, 800))")
        self.assertEqual(self.page.try_evaluate("location.href"), START)
        self.assertEqual(self.page.evaluate("typeof window.__OSTREV_SHELL__"), "object")
        self.assertEqual(self.session.windows(pid=self.host.pid), [self.window])

    def click_link(self, href, target=None):
        target_attr = f"a.target = {target!r};" if target else ""
        self.page.evaluate(
            f"(() => {{ const a = document.createElement('a'); a.href = {href!r}; {target_attr}"
            " document.body.appendChild(a); a.click(); a.remove(); })()"
        )

    def test_outside_addresses_and_files_are_not_shown(self):
        before = len(self.server.requests)
        for href in [self.server.url, "file:///etc/hostname", "data:text/html,<p>x"]:
            with self.subTest(href=href):
                self.click_link(href)
                self.assert_page_stayed()
                self.page.evaluate(f"location.href = {href!r}")
                self.assert_page_stayed()
        self.page.send("Page.navigate", {"url": self.server.url})
        self.assert_page_stayed()
        self.assertEqual(self.server.requests[before:], [])

    def test_a_blank_page_gives_way_to_the_start_page(self):
        # about:blank commits without the usual navigation check.
        self.page.evaluate("window.__before = 1; location.href = 'about:blank'")
        self.page.wait_for(
            "location.href === 'ostrev://app/index.html' && !window.__before && document.readyState === 'complete'",
            what="the start page to come back",
        )
        self.assert_page_stayed()

    def test_frames_cannot_load_outside_pages(self):
        before = len(self.server.requests)
        self.page.evaluate(
            f"(() => {{ const f = document.createElement('iframe'); f.id = 'outside'; f.src = {self.server.url!r};"
            " document.body.appendChild(f); })()"
        )
        self.assert_page_stayed()
        self.assertEqual(self.server.requests[before:], [])
        self.page.evaluate("document.getElementById('outside').remove()")

    def test_new_windows_are_not_opened(self):
        before = len(self.server.requests)
        self.click_link(self.server.url, target="_blank")
        opened = self.page.evaluate(
            f"(() => {{ const w = window.open({self.server.url!r});"
            " return new Promise(r => setTimeout(() => r(w === null || w.closed), 500)); })()"
        )
        self.assertTrue(opened, "window.open gave a live window")
        self.assert_page_stayed()
        self.assertEqual(self.server.requests[before:], [])

    def test_mailto_goes_to_the_mail_program_and_the_page_stays(self):
        link = "mailto:szef@example.com?subject=Raport%20dzienny&body=Dzie%C5%84"
        self.click_link(link)
        hostlib.wait_until(lambda: os.path.exists(self.opened), what="the mail program to be asked")
        self.assert_page_stayed()
        with open(self.opened) as f:
            self.assertEqual(f.read().splitlines(), [link])


    def test_a_dropped_file_does_not_replace_the_page(self):
        dropped = os.path.join(self.session.tmp, "notatki.html")
        with open(dropped, "w") as f:
            f.write("<!doctype html><title>dropped</title>")
        self.page.evaluate("window.__drags = 0; document.addEventListener('dragenter', () => window.__drags++)")
        self.assertEqual(self.session.drop_files(self.window, [dropped]), "accepted")
        self.page.wait_for("window.__drags > 0", what="the drag to reach the page")
        self.assert_page_stayed()


if __name__ == "__main__":
    unittest.main()
