"""When the host cannot make its window or web view, it says on standard
error that it failed to run and why, and exits with status 101."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import hostlib  # noqa: E402


class StartupFailureTest(unittest.TestCase):
    def test_web_engine_without_its_resources(self):
        with hostlib.Session(window_manager=False) as session:
            empty = os.path.join(session.tmp, "no-engine-resources")
            os.mkdir(empty)
            host = session.start_host(env={"QTWEBENGINE_RESOURCES_PATH": empty})
            self.assertEqual(host.wait_exit(60), 101, host.output())
            output = host.output()
            self.assertIn("Ostrev failed to run: ", output)
            self.assertIn(empty, output)
            self.assertEqual(session.windows(name="OSTREV", visible_only=False), [])

    def test_no_display(self):
        with hostlib.Session(window_manager=False) as session:
            host = session.start_host(env={"DISPLAY": ""})
            self.assertEqual(host.wait_exit(60), 101, host.output())
            self.assertIn("Ostrev failed to run: ", host.output())
            self.assertIn("display", host.output())


if __name__ == "__main__":
    unittest.main()
