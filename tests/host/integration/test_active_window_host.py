"""The two host requests inside the real host, asked from its page through
the shell bridge: the host's own window names itself "Ostrev" / "OSTREV"
(with its desktop entry installed, and still with the product word without
it), a missing window manager gives "Error: ()", and backups are written
only where the page's day files belong."""

import json
import os
import shutil
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import hostlib  # noqa: E402

CALL = """window.__OSTREV_SHELL__.invoke(%s, %s).then(
  (value) => ({ ok: true, value }), (error) => ({ ok: false, error }))"""


def call(page, name, args=None):
    return page.evaluate(CALL % (json.dumps(name), json.dumps(args or {})))


def data_dirs(session, with_entry):
    """Desktop-entry folders for the host: the packaged entry, or none."""
    share = os.path.join(session.tmp, "share")
    os.makedirs(os.path.join(share, "applications"), exist_ok=True)
    if with_entry:
        shutil.copy(os.path.join(hostlib.source_dir(), "packaging", "ostrev.desktop"),
                    os.path.join(share, "applications"))
    return {"XDG_DATA_DIRS": share, "XDG_DATA_HOME": os.path.join(session.tmp, "data-home")}


def own_window_in_front(session, host):
    window = host.window()
    session.bring_to_front(window, 15)
    return window


class OwnWindow(unittest.TestCase):
    def test_named_by_the_installed_desktop_entry(self):
        with hostlib.Session() as session:
            host = session.start_host(env=data_dirs(session, with_entry=True))
            page = host.page()
            window = own_window_in_front(session, host)
            self.assertEqual(session.window_property(window, "WM_CLASS"),
                             'WM_CLASS(STRING) = "ostrev", "Ostrev"')
            answer = call(page, "get_active_window")
            self.assertTrue(answer["ok"], answer)
            event = answer["value"]
            self.assertEqual(list(event), ["application", "window_title", "timestamp"])
            self.assertEqual((event["application"], event["window_title"]), ("Ostrev", "OSTREV"))
            self.assertIsInstance(event["timestamp"], int)
            self.assertEqual(page.errors, [])
            self.assertEqual(host.stop(), 0)

    def test_without_the_entry_the_name_still_holds_the_product_word(self):
        with hostlib.Session() as session:
            host = session.start_host(env=data_dirs(session, with_entry=False))
            page = host.page()
            own_window_in_front(session, host)
            answer = call(page, "get_active_window")
            self.assertTrue(answer["ok"], answer)
            self.assertIn("ostrev", answer["value"]["application"].lower())
            self.assertEqual(answer["value"]["window_title"], "OSTREV")
            self.assertEqual(host.stop(), 0)


class NoWindowManager(unittest.TestCase):
    def test_rejected_with_the_bare_error(self):
        with hostlib.Session(window_manager=False) as session:
            host = session.start_host(env=data_dirs(session, with_entry=True))
            page = host.page()
            self.assertEqual(call(page, "get_active_window"), {"ok": False, "error": "Error: ()"})
            self.assertEqual(call(page, "Get_Active_Window"),
                             {"ok": False, "error": "command Get_Active_Window not found"})
            self.assertEqual(host.stop(), 0)


class Backups(unittest.TestCase):
    def test_day_file_written_and_other_paths_refused(self):
        with hostlib.Session() as session:
            host = session.start_host()
            page = host.page()
            folder = os.path.join(session.home, "Documents", "Ostrev_Backups")
            text = '{\n  "entries": [],\n  "currency": "PLN zł"\n}'
            # The page joins folder and file name with a backslash.
            answer = call(page, "backup_data_to_path",
                          {"path": folder + "\\Backup_2024-05-01.json", "content": text})
            self.assertEqual(answer, {"ok": True, "value": None})
            with open(os.path.join(folder, "Backup_2024-05-01.json"), "rb") as written:
                self.assertEqual(written.read(), text.encode("utf-8"))

            outside = os.path.join(session.home, ".profile")
            answer = call(page, "backup_data_to_path", {"path": outside, "content": "x"})
            self.assertEqual(answer["ok"], False)
            self.assertTrue(answer["error"].startswith("Failed to write to path: "), answer)
            self.assertFalse(os.path.exists(outside))

            answer = call(page, "backup_data_to_path", {"path": 7, "content": None})
            self.assertEqual(answer["ok"], False)
            self.assertIn("`path`", answer["error"])
            self.assertIn("backup_data_to_path", answer["error"])
            self.assertNotIn("`content`", answer["error"])
            self.assertEqual(page.errors, [])
            self.assertEqual(host.stop(), 0)


if __name__ == "__main__":
    unittest.main(verbosity=2)
