"""The page's local storage outlives the host: a stop by SIGTERM right after
a write, a restart, and a differently built program file in another place
(what a rebuild or a new release gives) all find the same value."""

import os
import shutil
import signal
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import hostlib  # noqa: E402

KEY = "ostrev-host-test-probe"


class PersistenceTest(unittest.TestCase):
    def test_local_storage_survives_termination_restart_and_rebuild(self):
        with hostlib.Session() as session:
            # A program file elsewhere, under another name, stands in for a rebuild.
            moved = os.path.join(session.tmp, "rebuilt", "ostrev-rebuilt")
            os.makedirs(os.path.dirname(moved))
            shutil.copy2(hostlib.product_binary(), moved)

            first = session.start_host()
            page = first.page()
            # Stop at once after the write: the engine commits storage lazily,
            # so only a clean shutdown keeps the value.
            page.evaluate(f"localStorage.setItem({KEY!r}, 'zażółć ' + location.origin)")
            self.assertEqual(first.stop(signal.SIGTERM), 0, first.output())

            second = session.start_host(binary=hostlib.test_host_binary())
            page = second.page()
            self.assertEqual(page.evaluate(f"localStorage.getItem({KEY!r})"), "zażółć ostrev://app")
            page.evaluate(f"localStorage.setItem({KEY!r}, 'second')")
            self.assertEqual(second.stop(signal.SIGINT), 0, second.output())

            third = session.start_host(binary=moved)
            page = third.page()
            self.assertEqual(page.evaluate(f"localStorage.getItem({KEY!r})"), "second")
            self.assertEqual(third.stop(), 0, third.output())

    def test_storage_lives_under_the_identifier_in_the_users_data_folder(self):
        with hostlib.Session() as session:
            host = session.start_host()
            host.page().evaluate(f"localStorage.setItem({KEY!r}, 'x')")
            self.assertEqual(host.stop(), 0)
            profile = os.path.join(session.home, ".local/share/com.ostrev.desktop/webengine")
            self.assertTrue(os.path.isdir(os.path.join(profile, "Local Storage")), os.listdir(profile))

            # Another user (another home) starts with empty storage.
            other = session.start_host(home=session.make_home("other-home"))
            self.assertIsNone(other.page().evaluate(f"localStorage.getItem({KEY!r})"))
            self.assertEqual(other.stop(), 0)


if __name__ == "__main__":
    unittest.main()
