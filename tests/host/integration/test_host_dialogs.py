"""What the host shows of its own: the page's alerts and questions as the
program's Polish dialogs (a destructive question defaults to "Anuluj"), the
folder chooser opening in Documents, and a mail link that no mail program
takes reported to the page, which for the weekly review's mail says that
nothing was archived."""

import base64
import os
import stat
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import hostlib  # noqa: E402
from store_fixtures import returning_user  # noqa: E402

RESET_QUESTION = (
    "TWARDY RESET: Jesteś absolutnie pewny? Usuniesz bezpowrotnie wszystkie projekty, klientów, "
    "wpisy, reguły i ustawienia. Aplikacja uruchomi się jak za pierwszym razem."
)


class HostDialogsTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.session = hostlib.Session().__enter__()
        tmp = cls.session.tmp
        # The "browser" xdg-open falls back to when no mail program is set up:
        # it records the link and succeeds or fails as the test says.
        cls.mode_file = os.path.join(tmp, "mail-mode")
        cls.mail_log = os.path.join(tmp, "mail-links")
        opener = os.path.join(tmp, "fake-mail")
        with open(opener, "w") as f:
            f.write(f'#!/bin/sh\necho "$1" >> "{cls.mail_log}"\nexit "$(cat "{cls.mode_file}")"\n')
        os.chmod(opener, os.stat(opener).st_mode | stat.S_IEXEC)
        cls.host = cls.session.start_host(test_hooks=True, env={"BROWSER": opener})
        cls.page = cls.host.page()
        cls.main = cls.host.window()

    @classmethod
    def tearDownClass(cls):
        try:
            status = cls.host.stop()
            assert status == 0, cls.host.output()
        finally:
            cls.session.close()

    def open_box(self):
        return hostlib.wait_until(
            lambda: (lambda m: m if m["open"] else None)(self.host.control("modal")),
            hostlib.DEFAULT_TIMEOUT, 0.2, "the message box")

    def box_window(self):
        return hostlib.wait_until(
            lambda: self.session.windows(name="Ostrev", pid=self.host.pid),
            hostlib.DEFAULT_TIMEOUT, 0.2, 'the window "Ostrev"')[0]

    def test_a_question_is_polish_and_enter_answers_anuluj(self):
        self.page.evaluate(f"setTimeout(() => {{ window.__answer = confirm({RESET_QUESTION!r}); }}); 0")
        box = self.open_box()
        self.assertEqual(
            {k: box[k] for k in ("title", "text", "buttons", "default")},
            {"title": "Ostrev", "text": RESET_QUESTION, "buttons": ["OK", "Anuluj"], "default": "Anuluj"})
        # Return on the box takes its default: the reset does not happen.
        self.session.run(["xdotool", "windowactivate", "--sync", str(self.box_window()),
                          "key", "--clearmodifiers", "Return"])
        self.page.wait_for("window.__answer === false", what="the question answered Anuluj")

        self.page.evaluate(f"setTimeout(() => {{ window.__answer = confirm({RESET_QUESTION!r}); }}); 0")
        self.open_box()
        self.host.control("press", button="OK")
        self.page.wait_for("window.__answer === true", what="the question answered OK")

    def test_an_alert_is_polish(self):
        self.page.evaluate("setTimeout(() => { alert('Zapasowy folder na kopie ustawiony!'); window.__alerted = true; }); 0")
        box = self.open_box()
        self.assertEqual((box["title"], box["buttons"]), ("Ostrev", ["OK"]))
        self.host.control("press", button="OK")
        self.page.wait_for("window.__alerted === true", what="the alert closed")

    def test_the_folder_chooser_opens_in_documents(self):
        self.page.evaluate("window.__OSTREV_SHELL__.pickFolder().then(v => { window.__picked = v; }); 0")
        chooser = hostlib.wait_until(
            lambda: (lambda c: c if c["open"] else None)(self.host.control("chooser")),
            hostlib.DEFAULT_TIMEOUT, 0.2, "the folder chooser")
        self.assertEqual(chooser["folder"], os.path.join(self.session.home, "Documents"))
        self.assertNotIn("Find Directory", chooser["title"])
        dialog = [w for w in self.session.windows(pid=self.host.pid) if w != self.main][0]
        self.session.run(["xdotool", "windowactivate", "--sync", str(dialog), "key", "--clearmodifiers", "Escape"])
        self.page.wait_for("window.__picked === null", what="the chooser cancelled")

    def test_a_mail_link_no_program_takes_is_reported_to_the_page(self):
        page = self.page
        page.evaluate(
            "window.__failed = []; window.__OSTREV_SHELL__.listen('mail-link-failed', p => window.__failed.push(p)); 0")
        link = "mailto:szef@example.com?subject=Raport%20czasu%20pracy&body=Cze%C5%9B%C4%87"
        click = ("(() => { const a = document.createElement('a'); a.href = %r; document.body.append(a);"
                 " a.click(); a.remove(); return 0; })()" % link)
        for mode, reported in [("1", True), ("0", False)]:
            with open(self.mode_file, "w") as f:
                f.write(mode)
            if os.path.exists(self.mail_log):
                os.remove(self.mail_log)
            page.evaluate("window.__failed = []; 0")
            page.evaluate(click)
            hostlib.wait_until(lambda: os.path.exists(self.mail_log), hostlib.DEFAULT_TIMEOUT, 0.2,
                               "the link handed to the opener")
            if reported:
                page.wait_for("window.__failed.length === 1", what="the failure reported")
                self.assertEqual(page.evaluate("window.__failed[0]"), {"url": link})
            else:
                # The opener has finished (it wrote the log); give the answer a moment to travel.
                page.evaluate("new Promise(r => setTimeout(r, 1000))")
                self.assertEqual(page.evaluate("window.__failed"), [])
            # xdg-open may hand the link to a failing opener more than once before
            # it gives up; each time it must be the exact link.
            with open(self.mail_log) as f:
                self.assertEqual(set(f.read().split()), {link})
        self.assertTrue(page.evaluate("location.href").startswith("ostrev://app/"))

    def test_the_weekly_mail_failure_says_nothing_was_archived(self):
        page = self.page
        with open(self.mode_file, "w") as f:
            f.write("1")
        returning_user(page)
        page.evaluate("document.querySelector('[data-testid=sidebar] [data-view=weekly]').click(); 0")
        page.wait_for("!!document.querySelector('[data-testid=weekly-review]')", what="the review")
        page.evaluate("[...document.querySelectorAll('a')].find(a => a.textContent.includes('Wyślij na email')).click(); 0")
        page.wait_for("!!document.querySelector('[data-testid=mail-failure-notice]')", what="the failure dialog")
        shown = page.evaluate("""(() => {
            const d = document.querySelector('[data-testid=mail-failure-dialog]');
            return {
              heading: d.querySelector('h2').textContent,
              notice: d.querySelector('[data-testid=mail-failure-notice]').textContent,
              text: d.querySelector('[data-testid=mail-failure-text]').value,
              buttons: [...d.querySelectorAll('button')].map(b => b.textContent),
            };
        })()""")
        self.assertEqual(shown, {
            "heading": "Nie otwarto programu pocztowego",
            "notice": "Żaden program pocztowy nie przyjął wiadomości z podsumowaniem tygodnia. "
                      "Nic nie zostało zarchiwizowane ani wysłane. Skopiuj jej treść i wyślij ją samodzielnie.",
            "text": "Temat: Weekly Review\n\nWysylam raport z tego tygodnia.",
            "buttons": ["Zamknij", "Kopiuj treść"],
        })
        for theme in ("light", "dark"):
            page.wait_for("getComputedStyle(document.querySelector('[data-testid=mail-failure-dialog] [role=dialog]'))"
                          ".opacity === '1'", what="the dialog faded in")
            shot = page.send("Page.captureScreenshot", {"format": "png"})
            with open(hostlib.artifact_path(f"weekly-mail-failure-{theme}.png"), "wb") as out:
                out.write(base64.b64decode(shot["data"]))
            if theme == "light":
                # The theme's colours change over half a second.
                page.evaluate("document.querySelector('[data-testid=theme-toggle]').click();"
                              " new Promise(r => setTimeout(r, 1200))")
        page.evaluate("document.querySelector('[data-testid=theme-toggle]').click(); 0")
        page.evaluate("[...document.querySelectorAll('[data-testid=mail-failure-dialog] button')]"
                      ".find(b => b.textContent === 'Zamknij').click(); 0")
        page.wait_for("!document.querySelector('[data-testid=mail-failure-dialog]')", what="the dialog closed")
        self.assertEqual(page.errors, [])


if __name__ == "__main__":
    unittest.main()
