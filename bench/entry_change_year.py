#!/usr/bin/env python3
"""One entry change and the archive's arrival in the real desktop program,
with a year of history (250 archived days of 300 entries) beside an empty
archive, both with the same live day of 100 entries.

Each run starts the two programs one after the other, each with its own home
folder and store (seeded as bench/startup_year.py seeds it), and prints for
each of them:

  archive   program start to the calendar showing the archive (the calendar
            is opened as soon as the page answers; with the empty archive,
            to the calendar showing the live day); the newest days are read
            and shown first, so the time the whole year is in the page's
            store is printed too ("whole")
  heap      the page's JavaScript heap 5 s and 15 s after that (garbage included)
  handler   the click handler of the Billable switch of a live entry on the
            timeline (the store change and the write request), median of
            the changes
  thread    the page's whole main-thread time for one such change, from the
            click until the next frames are drawn and the write is answered,
            less what the same span costs with no change; median, with CSS
            transitions and animations switched off (as the goal is set),
            and also with them (the switch's own transition draws frames
            for 0.3 s)

Tracking is switched off for the changes, and the timeline's entrance
animations have ended, so that nothing but the change runs. The tasks over
50 ms after the first paint are printed too: they tell whether the archive's
arrival keeps input waiting.

    build first: scripts/setup.sh
    python3 bench/entry_change_year.py                  # 3 runs of 12 changes
    python3 bench/entry_change_year.py --runs 1 --changes 5 --profile /tmp/prof
        (also a CPU profile of the changes with the year, and its busiest functions)

Not run by CTest: it takes minutes and its figures depend on the machine.
"""

import argparse
import collections
import json
import os
import statistics
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tests", "host", "integration"))
import hostlib  # noqa: E402
from store_fixtures import click_text, document, entry, returning_user, seed_store, year_parts  # noqa: E402

FIXTURE_EPOCH = 1704067200  # the first day of the fixtures' entries
LIVE_ENTRIES = 100
SWITCH = "!!document.querySelector('[data-testid=entry-card] [role=switch]')"
# Opens the calendar; true once it is shown.
CALENDAR_OPEN = (
    "(() => { if (document.querySelector('[data-testid=calendar-view]')) return true;"
    " const b = [...document.querySelectorAll('button')].find(b => b.textContent.includes('Kalendarz'));"
    " if (b) b.click(); return false; })()"
)
# The moment (ms since the epoch) the calendar shows the live day and the
# archive, seen by the page itself, so that no probe's polling runs meanwhile.
CALENDAR_FILLED = (
    "new Promise(resolve => { const v = document.querySelector('[data-testid=calendar-view]');"
    " const done = () => v.querySelector('[data-day=\"%s\"] [data-testid=cell-line]')"
    " && v.querySelectorAll('[data-testid=archived-mark]').length >= %d;"
    " const stamp = () => resolve(performance.timeOrigin + performance.now());"
    " if (done()) return stamp();"
    " new MutationObserver((_, o) => { if (done()) { o.disconnect(); stamp(); } })"
    ".observe(v, {subtree: true, childList: true}); })"
)
# Two frames and a task after them: what the change drew is on screen.
SETTLED = (
    "new Promise(r => requestAnimationFrame(() => requestAnimationFrame(() => setTimeout(r, 0))))"
)


def day_index(seconds):
    return int((seconds - FIXTURE_EPOCH) // 86400)


def stores(days, entries_per_day):
    """The two stores' parts: the same live day of today, and a year of days before it, or none."""
    today = day_index(time.time())
    live = [entry(today, i) for i in reversed(range(LIVE_ENTRIES))]
    doc = ("document", 0, document(entries=live))
    year = [doc] + year_parts(days, entries_per_day, newest_day=today - 1)[1:]
    return {"year": year, "empty": [doc]}


def load():
    with open("/proc/loadavg") as f:
        return " ".join(f.read().split()[:3])


def thread_seconds(page):
    metrics = page.send("Performance.getMetrics")["metrics"]
    return next(m["value"] for m in metrics if m["name"] == "TaskDuration")


def one_change(page):
    """The main-thread time of one change, in ms, and its handler time."""
    before = thread_seconds(page)
    handler = page.evaluate(
        f"(() => {{ const s = {SWITCH[2:]}; const t = performance.now(); s.click();"
        " return performance.now() - t; })()"
    )
    page.evaluate(SETTLED)
    time.sleep(0.25)
    page.evaluate(SETTLED)
    return (thread_seconds(page) - before) * 1000, handler


def idle_span(page):
    before = thread_seconds(page)
    page.evaluate("0")
    page.evaluate(SETTLED)
    time.sleep(0.25)
    page.evaluate(SETTLED)
    return (thread_seconds(page) - before) * 1000


NO_ANIMATIONS = (
    "(() => { const s = document.createElement('style'); s.id = 'bench-still';"
    " s.textContent = '*, *::before, *::after { transition: none !important;"
    " animation: none !important; }'; document.head.appendChild(s); return 0; })()"
)
# Tasks over 50 ms after the first paint (while the archive comes), as the engine keeps them.
LONG_TASKS = (
    "new Promise(r => { const paint = performance.getEntriesByName('first-contentful-paint')[0];"
    " try { new PerformanceObserver((l, o) => { o.disconnect(); r(l.getEntries()"
    ".filter(e => paint && e.startTime > paint.startTime).map(e => Math.round(e.duration))); })"
    ".observe({type: 'longtask', buffered: true}); setTimeout(() => r([]), 500); }"
    " catch (e) { r(null); } })"
)


def changes_of(page, count):
    """Medians of the handler and of the main thread (less an idle span) per change."""
    handlers, threads, idles = [], [], []
    for _ in range(count):
        idles.append(idle_span(page))
        thread, handler = one_change(page)
        threads.append(thread)
        handlers.append(handler)
    idle = statistics.median(idles)
    return statistics.median(handlers), min(handlers), statistics.median(threads) - idle, idle


def measure(session, home, archived_days, changes, profile_path=None):
    today = time.strftime("%Y-%m-%d", time.localtime())
    started = time.time()
    host = session.start_host(home=home)
    page = host.page()
    hostlib.wait_until(lambda: page.try_evaluate(CALENDAR_OPEN), interval=0.01, what="the calendar")
    filled = page.evaluate(CALENDAR_FILLED % (today, min(archived_days, 30)))
    archive = filled / 1000 - started
    whole = page.evaluate(
        "new Promise(r => { const t = () => { const m = performance.getEntriesByName('ostrev:archive-in')[0];"
        " if (m) r(performance.timeOrigin + m.startTime); else setTimeout(t, 50); }; t(); })"
    ) / 1000 - started if archived_days else None
    long_tasks = page.evaluate(LONG_TASKS)
    page.send("Performance.enable")
    time.sleep(5)
    heap_5 = page.send("Runtime.getHeapUsage")["usedSize"]
    time.sleep(10)
    heap = page.send("Runtime.getHeapUsage")["usedSize"]
    page.evaluate("document.querySelector('[data-testid=tracking-toggle]').click(); 0")
    click_text(page, "Śledzenie Czasu")
    page.wait_for(SWITCH, what="a live entry's Billable switch")
    time.sleep(LIVE_ENTRIES * 0.05 + 2)  # the entrance animations end
    if profile_path:
        page.send("Profiler.enable")
        page.send("Profiler.setSamplingInterval", {"interval": 100})
        page.send("Profiler.start")
    animated = changes_of(page, changes)
    page.evaluate(NO_ANIMATIONS)
    still = changes_of(page, changes)
    if profile_path:
        profile = page.send("Profiler.stop")["profile"]
        with open(profile_path, "w") as f:
            json.dump(profile, f)
    errors = list(page.errors)
    host.stop()
    return {
        "archive": archive,
        "whole": whole,
        "long_tasks": long_tasks,
        "heap": heap / 1e6,
        "heap_5": heap_5 / 1e6,
        "handler": still[0],
        "handler_min": still[1],
        "thread": still[2],
        "idle": still[3],
        "thread_animated": animated[2],
        "errors": errors,
    }


def busiest(profile_path, top=25):
    """Self and total time per function of a CPU profile, busiest first."""
    with open(profile_path) as f:
        profile = json.load(f)
    nodes = {n["id"]: n for n in profile["nodes"]}
    parent = {c: n["id"] for n in profile["nodes"] for c in n.get("children", [])}
    deltas = profile["timeDeltas"]
    self_ms = collections.Counter()
    total_ms = collections.Counter()
    for sample, delta in zip(profile["samples"], deltas[1:] + [0]):
        seen = set()
        node = sample
        first = True
        while node is not None:
            frame = nodes[node]["callFrame"]
            name = f"{frame['functionName'] or '(anonymous)'} {os.path.basename(frame['url'])}:{frame['lineNumber'] + 1}"
            if first:
                self_ms[name] += delta / 1000
                first = False
            if name not in seen:
                total_ms[name] += delta / 1000
                seen.add(name)
            node = parent.get(node)
    print(f"  busiest functions in {profile_path} (ms over all changes, self / total):")
    for name, ms in total_ms.most_common(top):
        print(f"    {self_ms[name]:8.1f} {ms:8.1f}  {name}")
    print("  most self time:")
    for name, ms in self_ms.most_common(top):
        print(f"    {ms:8.1f}  {name}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--changes", type=int, default=12)
    parser.add_argument("--days", type=int, default=250)
    parser.add_argument("--entries", type=int, default=300, help="entries per archived day")
    parser.add_argument("--profile", help="folder for a CPU profile of the changes with the year")
    args = parser.parse_args()
    os.environ.setdefault("OSTREV_BINARY", os.path.join(ROOT, "build", "src", "ostrev"))
    with hostlib.Session() as session:
        homes = {}
        for name, parts in stores(args.days, args.entries).items():
            homes[name] = session.make_home(name)
            seed_store(homes[name], parts)
            setup = session.start_host(home=homes[name])
            returning_user(setup.page())
            setup.stop()
            chars = sum(len(body) for _, _, body in parts)
            print(f"{name}: {chars / 1e6:.1f} M characters in {len(parts)} parts")
        ratios = []
        for run in range(args.runs):
            figures = {}
            for name in ("year", "empty"):
                profile = None
                if args.profile and name == "year":
                    os.makedirs(args.profile, exist_ok=True)
                    profile = os.path.join(args.profile, f"changes-year-{run + 1}.cpuprofile")
                days = args.days if name == "year" else 0
                f = figures[name] = measure(session, homes[name], days, args.changes, profile)
                tasks = f["long_tasks"]
                longest = "not known" if tasks is None else f"{tasks or 'none'} ms"
                whole = f" (the whole year in the store at {f['whole'] * 1000:.0f} ms)" if f["whole"] else ""
                print(f"run {run + 1} {name:5} (load {load()}): archive {f['archive'] * 1000:.0f} ms{whole} "
                      f"(tasks over 50 ms after the first paint: {longest}), "
                      f"heap {f['heap_5']:.1f} MB 5 s and {f['heap']:.1f} MB 15 s after it; per change: handler "
                      f"{f['handler']:.2f} ms (min {f['handler_min']:.2f}), main thread "
                      f"{f['thread']:.1f} ms with animations off (idle span {f['idle']:.1f} ms "
                      f"subtracted), {f['thread_animated']:.1f} ms with the switch's transition"
                      + (f"; page errors: {f['errors']}" if f["errors"] else ""))
                if profile:
                    busiest(profile)
            ratio = figures["year"]["archive"] / figures["empty"]["archive"]
            ratios.append(ratio)
            print(f"run {run + 1}: archive year / empty {ratio:.2f}; handler year / empty "
                  f"{figures['year']['handler'] / max(figures['empty']['handler'], 1e-3):.2f}")
        print(f"archive ratio over the runs: {', '.join(f'{r:.2f}' for r in ratios)}")


if __name__ == "__main__":
    main()
