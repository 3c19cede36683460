#!/usr/bin/env python3
"""Days left open in the real desktop program: 100 live entries (the last
100 of a busy day) beside 4,500 (15 days of 300, none closed), in one run.

Each run starts the two programs one after the other, each with its own home
folder and store (seeded as an older build left it, then moved into parts by
a set-up start that is not measured), and measures for each:

  start     program start to the timeline's first cards drawn (two frames
            after the page first holds them, on the page's own clock)
  switch    back to the timeline from "Karta Pracy": the click until the
            timeline's cards are drawn; median of the switches
  handler   the click handler of the first card's Billable switch (the store
            change and the write request); median of the changes
  thread    the page's main-thread time for one such change, until the next
            frames are drawn and the write is answered, less what the same
            span costs with no change; median, with CSS transitions and
            animations off
  written   the host process's write_bytes (/proc/<pid>/io) for one change,
            less an idle span's; median. The fixtures' hours are alike (30
            entries each, the switched entry's hour too), so this tells
            whether a change writes more when more days are open
  views     each other view opened from "Ustawienia": the click until its
            root is drawn

and prints a table with the verdicts: 4,500 within 1.25 times 100 (the view
switch within 1.25 times + 50 ms). Tracking is switched off first, so that
nothing but the measured steps runs.

    build first: scripts/setup.sh
    python3 bench/live_entries.py                     # 3 runs, 8 changes, 3 switches
    python3 bench/live_entries.py --runs 1 --changes 5

Not run by CTest: it takes minutes and its figures depend on the machine.
"""

import argparse
import os
import statistics
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tests", "host", "integration"))
import hostlib  # noqa: E402
import storelib  # noqa: E402
from store_fixtures import compact, document, entry, returning_user, seed_store  # noqa: E402

FIXTURE_EPOCH = 1704067200  # the first day of the fixtures' entries
LONG = 300  # s: the page may be busy for long at 4,500 live entries before the timeline is virtualised
CARD = "[data-testid=timeline-view] [data-testid=entry-card]"
SWITCH = "document.querySelector('[data-testid=entry-card] [role=switch]')"
FRAMES = "new Promise(r => requestAnimationFrame(() => requestAnimationFrame(() => r())))"
SETTLED = "new Promise(r => requestAnimationFrame(() => requestAnimationFrame(() => setTimeout(r, 0))))"
# The time (ms since the epoch, the page's clock) once its cards are drawn; null before they are there.
CARDS_DRAWN = (
    f"document.querySelector('{CARD}') ? {FRAMES}.then(() => performance.timeOrigin + performance.now()) : null"
)
# Clicks a sidebar item and resolves with the ms until `ready` holds and two frames are drawn.
OPEN = (
    "new Promise(resolve => {{ const ready = () => {ready};"
    " const b = [...document.querySelectorAll('[data-testid=sidebar] nav button')]"
    ".find(b => b.textContent.includes({label}));"
    " if (!b) throw new Error('no sidebar item ' + {label});"
    " const t = performance.now(); b.click();"
    " const done = () => requestAnimationFrame(() => requestAnimationFrame(() => resolve(performance.now() - t)));"
    " if (ready()) return done();"
    " new MutationObserver((_, o) => {{ if (ready()) {{ o.disconnect(); done(); }} }})"
    ".observe(document.body, {{subtree: true, childList: true}}); }})"
)
NO_ANIMATIONS = (
    "(() => { const s = document.createElement('style'); s.id = 'bench-still';"
    " s.textContent = '*, *::before, *::after { transition: none !important;"
    " animation: none !important; }'; document.head.appendChild(s); return 0; })()"
)
SETTINGS = ("Ustawienia", "document.body.innerText.includes('Wyczyść tylko wpisy')")
TIMELINE = ("Śledzenie Czasu", f"!!document.querySelector('{CARD}')")
VIEWS = [
    ("Karta Pracy", "timesheet-view"),
    ("Kalendarz", "calendar-view"),
    ("Projekty", "projects-view"),
    ("Klienci", "clients-view"),
    ("Faktury", "invoices-view"),
    ("Analityka", "analytics-view"),
    ("Podsumowanie", "weekly-review"),
]


def live_entries(days, per_day, first=0):
    """Entries `first` to `per_day` - 1 of each of `days` days up to today, newest first."""
    today = int((time.time() - FIXTURE_EPOCH) // 86400)
    return [entry(day, i) for day in range(today, today - days, -1) for i in reversed(range(first, per_day))]


STORES = {
    "100": lambda: live_entries(1, 300, first=200),
    "4,500": lambda: live_entries(15, 300),
}


def load():
    with open("/proc/loadavg") as f:
        return " ".join(f.read().split()[:3])


def write_bytes(pid):
    with open(f"/proc/{pid}/io") as f:
        return next(int(line.split(":")[1]) for line in f if line.startswith("write_bytes"))


def thread_seconds(page):
    metrics = page.send("Performance.getMetrics")["metrics"]
    return next(m["value"] for m in metrics if m["name"] == "TaskDuration")


def quiet(page, longest):
    """Waits until the page's main thread is nearly idle (under 50 ms a second),
    as once the timeline's entrance animations have ended; False when it never was."""
    deadline = time.monotonic() + longest
    while time.monotonic() < deadline:
        before = thread_seconds(page)
        time.sleep(1)
        if thread_seconds(page) - before < 0.05:
            return True
    return False


def open_view(page, label, ready):
    return page.evaluate(OPEN.format(label=compact(label), ready=ready), timeout=LONG)


def span(page, host, act):
    """Main-thread ms and host bytes written over `act` and the frames and write after it."""
    thread, written = thread_seconds(page), write_bytes(host.pid)
    result = act()
    page.evaluate(SETTLED)
    time.sleep(0.25)
    page.evaluate(SETTLED)
    return (thread_seconds(page) - thread) * 1000, write_bytes(host.pid) - written, result


def changes(page, host, count):
    """Medians of the handler, of the main thread and of the bytes written per change, each less an idle span's."""
    handlers, threads, bytes_, idle_threads, idle_bytes = [], [], [], [], []
    for _ in range(count):
        thread, written, _ = span(page, host, lambda: page.evaluate("0"))
        idle_threads.append(thread)
        idle_bytes.append(written)
        thread, written, handler = span(page, host, lambda: page.evaluate(
            f"(() => {{ const s = {SWITCH}; const t = performance.now(); s.click(); return performance.now() - t; }})()"))
        threads.append(thread)
        bytes_.append(written)
        handlers.append(handler)
    return {
        "handler": statistics.median(handlers),
        "thread": statistics.median(threads) - statistics.median(idle_threads),
        "written": statistics.median(bytes_) - statistics.median(idle_bytes),
    }


def measure(session, home, live, args):
    started = time.time()
    host = session.start_host(home=home)
    page = host.page(timeout=LONG)
    drawn = hostlib.wait_until(lambda: page.try_evaluate(CARDS_DRAWN, timeout=LONG), timeout=LONG,
                               interval=0.01, what="the timeline's cards")
    f = {"start": drawn - started * 1000}
    page.evaluate("document.querySelector('[data-testid=tracking-toggle]').click(); 0")
    page.send("Performance.enable")
    time.sleep(1)
    switches = []
    for _ in range(args.switches):
        open_view(page, "Karta Pracy", "!!document.querySelector('[data-testid=timesheet-view]')")
        time.sleep(0.5)
        switches.append(open_view(page, *TIMELINE))
        time.sleep(0.5)
    f["switch"] = statistics.median(switches)
    # The cards' entrance animations end; their delays grow with the list's length
    # where the timeline draws every card.
    f["quiet"] = quiet(page, min(live * 0.05, 240) + 10)
    page.evaluate(NO_ANIMATIONS)
    f.update(changes(page, host, args.changes))
    f["views"] = {}
    for label, testid in VIEWS:
        times = []
        for _ in range(args.switches):
            open_view(page, *SETTINGS)
            time.sleep(0.3)
            times.append(open_view(page, label, f"!!document.querySelector('[data-testid={testid}]')"))
            time.sleep(0.3)
        f["views"][label] = statistics.median(times)
    f["errors"] = list(page.errors)
    host.stop()
    return f


def verdict(small, large, slack=0.0):
    limit = max(small, 0) * 1.25 + slack
    ratio = f"{large / small:5.2f}x" if small > 0 else "    -"
    return f"{ratio}  {'ok' if large <= limit else 'OVER'} (limit {limit:.1f})"


def median_figures(runs):
    """The median of each figure over the runs."""
    keys = ("start", "switch", "handler", "thread", "written")
    out = {k: statistics.median(r[k] for r in runs) for k in keys}
    out["views"] = {label: statistics.median(r["views"][label] for r in runs) for label, _ in VIEWS}
    return out


def table(figures):
    small, large = figures["100"], figures["4,500"]
    rows = [
        ("start to the timeline's cards", "ms", "start", 0.0),
        ("back to the timeline from Karta Pracy", "ms", "switch", 50.0),
        ("Billable switch: handler", "ms", "handler", 0.0),
        ("Billable switch: main thread", "ms", "thread", 0.0),
        ("Billable switch: host bytes written", "kB", "written", 0.0),
    ]
    print(f"  {'':40} {'100':>10} {'4,500':>10}  4,500 / 100, verdict")
    for label, unit, key, slack in rows:
        scale = 1 / 1000 if unit == "kB" else 1
        a, b = small[key] * scale, large[key] * scale
        print(f"  {label + ' (' + unit + ')':40} {a:10.1f} {b:10.1f}  {verdict(a, b, slack * scale)}")
    for label, _ in VIEWS:
        a, b = small["views"][label], large["views"][label]
        print(f"  {'open ' + label + ' (ms)':40} {a:10.1f} {b:10.1f}  {verdict(a, b)}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--changes", type=int, default=8)
    parser.add_argument("--switches", type=int, default=3, help="view switches and openings per figure")
    args = parser.parse_args()
    os.environ.setdefault("OSTREV_BINARY", os.path.join(ROOT, "build", "src", "ostrev"))
    with hostlib.Session() as session:
        homes, sizes = {}, {}
        for name, make in STORES.items():
            live = make()
            homes[name] = session.make_home(name.replace(",", ""))
            sizes[name] = len(live)
            seed_store(homes[name], [("document", 0, document(entries=live))])
            setup = session.start_host(home=homes[name])
            returning_user(setup.page(timeout=LONG))
            hostlib.wait_until(lambda: storelib.ORDER_PART in dict((n, b) for n, _, b in storelib.parts(homes[name])),
                               timeout=LONG, what="the live entries moved into parts")
            setup.stop()
            parts = storelib.parts(homes[name])
            print(f"{name} live entries: {sum(len(b) for _, _, b in parts) / 1e6:.2f} M characters in "
                  f"{len(parts)} parts (the order part {len(dict((n, b) for n, _, b in parts)[storelib.ORDER_PART])} characters)")
        runs = {name: [] for name in STORES}
        for run in range(args.runs):
            figures = {}
            for name in STORES:
                figures[name] = f = measure(session, homes[name], sizes[name], args)
                runs[name].append(f)
                print(f"run {run + 1} {name:>5} (load {load()}): start {f['start']:.0f} ms, switch {f['switch']:.0f} ms, "
                      f"handler {f['handler']:.2f} ms, thread {f['thread']:.1f} ms, written {f['written'] / 1000:.1f} kB"
                      + ("" if f["quiet"] else "; the page never went quiet before the changes, so their "
                         "main-thread figure is not to be trusted")
                      + (f"; page errors: {f['errors']}" if f["errors"] else ""))
            print(f"run {run + 1}:")
            table(figures)
        if args.runs > 1:
            print(f"median of {args.runs} runs:")
            table({name: median_figures(r) for name, r in runs.items()})


if __name__ == "__main__":
    main()
