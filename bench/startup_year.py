"""Start-up of the desktop program with a year of history (250 archived days
of 300 entries in its store) until the timeline shows, the page's own share
of it, and what its two reads of the store cost (the small start-up read that
the first paint waits for, and the archive read that follows it). Not run by CTest; run after a build:

    OSTREV_BINARY=build/src/ostrev python3 bench/startup_year.py [runs]
"""

import os
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "host", "integration"))
import hostlib  # noqa: E402
from store_fixtures import seed_year_for_a_returning_user  # noqa: E402

TIMELINE = "document.body && document.body.innerText.includes('Dzienna Oś Czasu')"


def main(runs):
    os.environ.setdefault("OSTREV_BINARY", os.path.join(HERE, "..", "build", "src", "ostrev"))
    with hostlib.Session() as session:
        seed_year_for_a_returning_user(session)
        for run in range(runs):
            started = time.monotonic()
            host = session.start_host()
            page = host.page()
            hostlib.wait_until(lambda: page.try_evaluate(TIMELINE), interval=0.01, what="the timeline")
            shown = time.monotonic() - started
            in_page = page.evaluate("performance.now()")
            # The probe's own questions wait while the page parses the archive, so
            # "shown" can lag the real paint; the engine's paint time does not.
            painted = page.evaluate(
                "(performance.getEntriesByName('first-contentful-paint')[0] || {startTime: NaN}).startTime")
            navigation = shown * 1000 - in_page
            reads = page.evaluate(
                "(async () => { const s = window.__OSTREV_SHELL__; let t = performance.now();"
                " s.readStore('report:'); const first = performance.now() - t; t = performance.now();"
                " await s.readStoreParts('report:'); const archive = performance.now() - t;"
                " return [first, archive]; })()")
            print(f"run {run + 1}: timeline shown {shown * 1000:.0f} ms after the start, as the probe saw it; "
                  f"first contentful paint {navigation + painted:.0f} ms after the start "
                  f"({painted:.0f} ms after the navigation; the start-up read {reads[0]:.0f} ms, "
                  f"the archive read after the first paint {reads[1]:.0f} ms)")
            host.stop()


if __name__ == "__main__":
    main(int(sys.argv[1]) if len(sys.argv) > 1 else 3)
