"""What the desktop program writes while it starts with a year of history
(250 archived days of 300 entries in its store): the host process's
write_bytes and cancelled_write_bytes in /proc/<pid>/io, from its start until
the archive has reached the page, and when that was. A store that sorts its
archive through a temporary file at each start shows here as megabytes
written (and cancelled, the file being deleted at once). Not run by CTest;
run after a build:

    OSTREV_BINARY=build/src/ostrev python3 bench/startup_io_year.py [runs]

The file is seeded as an older build left it; the set-up start (the one that
gets past the identity screen) brings it up to date, and is not measured.
"""

import os
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "host", "integration"))
import hostlib  # noqa: E402
from store_fixtures import seed_year_for_a_returning_user  # noqa: E402



def first_page(host):
    """A DevTools connection to the page target as soon as it is listed,
    with network events on, so that no read of the store comes before it."""

    def target():
        return next(iter(host.page_targets() or []), None)

    found = hostlib.wait_until(target, interval=0.005, what="the page target")
    page = hostlib.Page(found["webSocketDebuggerUrl"])
    page.send("Network.enable")
    host._pages.append(page)
    return page


def archive_arrival(page):
    """When the archive's last read had reached the page, on the monotonic clock.
    A long history is read newest days first ("to-place"), then the rest, which
    is the read without an upper bound."""
    request = None
    while True:
        if request is None:
            sent = page.wait_event("Network.requestWillBeSent")
            url = sent["request"]["url"]
            if "only=report" in url and "to-place=" not in url:
                request = sent["requestId"]
            continue
        done = page.wait_event("Network.loadingFinished")
        if done["requestId"] == request:
            return done["timestamp"]


def io_counters(pid):
    values = {}
    with open(f"/proc/{pid}/io") as f:
        for line in f:
            key, _, value = line.partition(":")
            values[key.strip()] = int(value)
    return values


def measure(session):
    """(write_bytes, cancelled_write_bytes, archive arrival in ms after the start)."""
    started = time.monotonic()
    host = session.start_host()
    arrived = archive_arrival(first_page(host))
    # Its writes, if any, were done before the answer was sent.
    io = io_counters(host.pid)
    host.stop()
    # The engine's event times are on the same monotonic clock.
    return io["write_bytes"], io["cancelled_write_bytes"], (arrived - started) * 1000


def report(label, written, cancelled, arrived):
    print(f"{label}: write_bytes {written / 1e6:.2f} MB, cancelled_write_bytes "
          f"{cancelled / 1e6:.2f} MB, archive arrived {arrived:.0f} ms after the start")


def main(runs):
    os.environ.setdefault("OSTREV_BINARY", os.path.join(HERE, "..", "build", "src", "ostrev"))
    with hostlib.Session() as session:
        seed_year_for_a_returning_user(session)
        figures = []
        for run in range(runs):
            figures.append(measure(session))
            report(f"run {run + 1}", *figures[-1])
        written = sorted(f[0] for f in figures)
        arrived = sorted(f[2] for f in figures)
        print(f"median of {runs}: write_bytes {written[runs // 2] / 1e6:.2f} MB, "
              f"archive arrived {arrived[runs // 2]:.0f} ms after the start")


if __name__ == "__main__":
    main(int(sys.argv[1]) if len(sys.argv) > 1 else 5)
