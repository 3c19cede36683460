"""The tracking engine in the real host under Xvfb with a window manager: two
X windows, each in front for more than 30 s, give one time entry each and one
context switch; the host's own window gives nothing."""

import os
import shutil
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import hostlib  # noqa: E402
import storelib  # noqa: E402


def test_client():
    return os.path.join(hostlib.build_dir(), "tests", "host", "x11_test_client")


class XWindow:
    """One window of the small X test client, run under the program name given."""

    def __init__(self, session, program, title, klass):
        self.proc = hostlib.subprocess.Popen(
            [program, "--title", title, "--class", klass],
            env=session.env,
            stdin=hostlib.subprocess.PIPE,
            stdout=hostlib.subprocess.PIPE,
        )
        line = self.proc.stdout.readline().decode()
        if not line.startswith("ready "):
            raise hostlib.HostTestError(f"the X test client did not start: {line!r}")
        self.id = int(line.split()[1], 16)

    def close(self):
        self.proc.stdin.close()
        self.proc.wait(10)
        self.proc.stdout.close()


# Every ContextSwitch record alive in the page: found on the heap, because the
# list is held by the store alone and never reaches storage.
CONTEXT_SWITCHES = """function () {
  const found = [];
  for (const o of this) {
    try {
      if (typeof o.id === 'string' && o.id.startsWith('cs_') && typeof o.fromApp === 'string'
          && typeof o.toApp === 'string') {
        found.push({ id: o.id, fromApp: o.fromApp, toApp: o.toApp });
      }
    } catch (e) {
      // Host objects whose properties cannot be read are not ours.
    }
  }
  return found;
}"""


def live_context_switches(page):
    prototype = page.send("Runtime.evaluate", {"expression": "Object.prototype", "objectGroup": "cs"})
    objects = page.send("Runtime.queryObjects", {"prototypeObjectId": prototype["result"]["objectId"],
                                                 "objectGroup": "cs"})
    found = page.send("Runtime.callFunctionOn", {"objectId": objects["objects"]["objectId"],
                                                 "functionDeclaration": CONTEXT_SWITCHES,
                                                 "returnByValue": True})
    page.send("Runtime.releaseObjectGroup", {"objectGroup": "cs"})
    if "exceptionDetails" in found:
        raise hostlib.HostTestError(f"the heap search failed: {found['exceptionDetails']}")
    unique = {cs["id"]: cs for cs in found["result"]["value"]}
    return list(unique.values())


def stored_entries(home):
    state = storelib.stored_state(home)
    return state["entries"] if state else []


class TrackingInTheRealHost(unittest.TestCase):
    def test_two_windows_give_two_entries_and_one_switch_and_the_host_none(self):
        with hostlib.Session() as session:
            bin_dir = os.path.join(session.tmp, "bin")
            os.makedirs(bin_dir)
            alpha = os.path.join(bin_dir, "alpha-editor")
            beta = os.path.join(bin_dir, "beta-viewer")
            shutil.copy(test_client(), alpha)
            shutil.copy(test_client(), beta)

            host = session.start_host()
            page = host.page()
            own = host.window()
            session.bring_to_front(own)
            # The engine polls from two seconds after the page starts; its own
            # window is never recorded.
            time.sleep(6)
            self.assertEqual(stored_entries(session.home), [])

            a = XWindow(session, alpha, "Szkic – projekt A", "alpha.AlphaEditor")
            b = None
            try:
                session.bring_to_front(a.id)
                hostlib.wait_until(lambda: storelib.document_text(session.home) is not None,
                                   what="the first stored document")
                time.sleep(35)
                b = XWindow(session, beta, "Notatki B", "beta.BetaViewer")
                session.bring_to_front(b.id)
                # The switch is held for 26 s, then B counts; after 50 s in
                # front B has counted about 24 s, enough to be kept.
                time.sleep(50)
                session.bring_to_front(own)
                time.sleep(6)
                entries = stored_entries(session.home)
                # Still nothing from the host's own window well after it came back.
                time.sleep(20)
                self.assertEqual(stored_entries(session.home), entries)
            finally:
                a.close()
                if b:
                    b.close()

            self.assertEqual(
                [(e["application"], e["windowTitle"], e["durationMinutes"], e["category"]) for e in entries],
                [("beta-viewer", "Notatki B", 1, "other"), ("alpha-editor", "Szkic – projekt A", 1, "other")],
                host.output(),
            )
            for e in entries:
                self.assertRegex(e["id"], r"^t_\d+_[0-9a-z]{1,9}$")
                self.assertEqual((e["status"], e["isBillable"], e["userVerified"]), ("active", True, False))
            # B began when A ended.
            self.assertEqual(entries[0]["startTime"], entries[1]["endTime"])

            switches = live_context_switches(page)
            self.assertEqual([(s["fromApp"], s["toApp"]) for s in switches], [("alpha-editor", "beta-viewer")])
            self.assertEqual(page.errors, [])
            self.assertEqual(host.stop(), 0, host.output())


if __name__ == "__main__":
    unittest.main()
