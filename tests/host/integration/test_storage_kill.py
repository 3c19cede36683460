"""What the page writes to local storage reaches the disk within moments:
a value written two seconds before the host is killed outright (SIGKILL,
as a crash or a power cut would end it) is there after a restart."""

import os
import signal
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import hostlib  # noqa: E402

KEY = "ostrev-kill-probe"
RUNS = 20
# The time between the write and the kill is the condition under test, not a wait.
KILL_AFTER_S = 2.0


class StorageKillTest(unittest.TestCase):
    def test_a_value_written_two_seconds_before_a_kill_is_kept(self):
        outcomes = []
        with hostlib.Session() as session:
            expected = None
            for run in range(RUNS + 1):
                host = session.start_host()
                page = host.page()
                if expected is not None:
                    found = page.evaluate(f"localStorage.getItem({KEY!r})")
                    outcomes.append((run, expected, found))
                if run == RUNS:
                    self.assertEqual(host.stop(), 0, host.output())
                    break
                expected = f"zapis {run} {time.time()}"
                page.evaluate(f"localStorage.setItem({KEY!r}, {expected!r})")
                time.sleep(KILL_AFTER_S)
                os.kill(host.pid, signal.SIGKILL)
                self.assertEqual(host.wait_exit(), -signal.SIGKILL)
                host.kill()  # the engine's helper processes
        lost = [(run, want, got) for run, want, got in outcomes if got != want]
        self.assertEqual(len(outcomes), RUNS)
        self.assertEqual(lost, [], f"{len(lost)} of {RUNS} writes lost")


if __name__ == "__main__":
    unittest.main()
