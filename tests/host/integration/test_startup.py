"""Start-up under a window manager: one window "OSTREV" with a 1024 x 800
content area, shown and focused, with the program's icon and window class,
and the embedded page loaded without an uncaught error."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import hostlib  # noqa: E402


def optimised_build():
    """Release-type builds (NDEBUG), where the development-server switch does not exist."""
    with open(os.path.join(hostlib.build_dir(), "CMakeCache.txt"), encoding="utf-8") as cache:
        for line in cache:
            if line.startswith("CMAKE_BUILD_TYPE:"):
                return line.strip().partition("=")[2] in ("Release", "RelWithDebInfo", "MinSizeRel")
    return False


class StartupTest(unittest.TestCase):
    def test_one_focused_window_with_the_page_loaded(self):
        with hostlib.Session() as session:
            # The switch is set too: a release build must show the embedded page all the same.
            host = session.start_host(env={"OSTREV_DEV_SERVER": "1"} if optimised_build() else {})
            window = host.window()
            page = host.page()

            self.assertEqual(session.windows(name="OSTREV"), [window], "exactly one such window on the screen")
            self.assertEqual(session.window_geometry(window)[2:], (1024, 800))
            hostlib.wait_until(lambda: session.active_window() == window, what="the window to take focus")
            self.assertIn('"ostrev", "Ostrev"', session.window_property(window, "WM_CLASS"))
            self.assert_icon_is_the_embedded_image(session, window)

            self.assertEqual(page.url(), "ostrev://app/index.html")
            # Loading again under watch catches errors of the page's first moments too.
            page.reload()
            page.wait_for("document.getElementById('root') && document.getElementById('root').childNodes.length > 0",
                          what="the page's script to render")
            sheets = page.evaluate(
                "Array.from(document.styleSheets).filter(s => s.href && s.href.startsWith(location.origin)).length"
            )
            self.assertGreaterEqual(sheets, 1, "the stylesheet from the embedded assets")
            page.evaluate("new Promise(r => setTimeout(r, 1500))")
            self.assertEqual(page.errors, [])

            session.screenshot(hostlib.artifact_path("startup.png"))
            self.assertEqual(host.stop(), 0, host.output())

    def assert_icon_is_the_embedded_image(self, session, window):
        out = session.run(["xprop", "-id", str(window), "-len", "1000000", "-f", "_NET_WM_ICON", "32c", "_NET_WM_ICON"]).stdout
        values = [int(v) for v in out.partition("=")[2].split(",")]
        self.assertEqual(values[:2], [256, 256])
        self.assertEqual(len(values), 2 + 256 * 256, "one image, 256 x 256")
        pixels = values[2:]
        self.assertEqual(pixels[0] >> 24, 0, "transparent corner")
        self.assertEqual(pixels[128 * 256 + 128] >> 24, 255, "opaque middle")

    def test_two_users_programs_run_side_by_side(self):
        # One program per data folder (test_single_instance): two homes, two programs.
        with hostlib.Session() as session:
            first = session.start_host()
            second = session.start_host(home=session.make_home("other-home"))
            first.window()
            second.window()
            self.assertEqual(len(session.windows(name="OSTREV")), 2)
            self.assertEqual(first.stop(), 0)
            self.assertTrue(second.running())
            self.assertEqual(second.stop(), 0)


if __name__ == "__main__":
    unittest.main()
