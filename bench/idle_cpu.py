#!/usr/bin/env python3
"""What the open window costs while nothing changes.

Starts the real program (the test build, which only adds a control socket for
hiding and showing the window) under Xvfb with openbox, seeds a busy day,
shows the timeline with tracking on and another window in front for it to
record, and then reads the CPU time of the program's whole process tree from
/proc over a measuring period in each state:

  shown    the timeline, tracking on, the live card counting, while another
           program's window is the active one (as all day long)
  active   the same with the program's own window activated: the endless
           animations run
  hidden   the same, with the window hidden as the tray hides it
  focus    shown, with a deep-work session running (the pill counting down)
  dialog   shown, with the deep-work dialog open over the main area

`--floor` then measures, in the same session, what the engine and the toolkit
cost for drawing anything at all once a second. The page's body is replaced
(its script keeps running, as in the hidden state) by:

  still    one text that never changes: no frame is drawn
  text     one short text replaced once a second: one frame a second, the
           least any page that shows seconds can draw
  canvas   four small canvases drawn once a second from a worker: frames that
           do not pass through the page's main thread

Each run measures the states one after another in one session, so that the
figures of a run share the machine's load; the load average is printed beside
each figure. The memory of the tree (RSS and PSS, from smaps_rollup) is read at
the end of the shown state.

    build first: scripts/setup.sh
    python3 bench/idle_cpu.py                        # 3 runs of 60 s per state
    python3 bench/idle_cpu.py --runs 1 --seconds 10 --states shown,hidden
    python3 bench/idle_cpu.py --theme dark --threads # also the busiest threads
    python3 bench/idle_cpu.py --shots /work/shots/x  # screenshots of each state
    python3 bench/idle_cpu.py --floor                # also what one frame a second costs

Not part of the test run: it takes minutes and its figures depend on the
machine. `--check` runs every state for a second, as a check that the script
itself still works.
"""

import argparse
import json
import os
import shutil
import subprocess
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tests", "host", "integration"))
import hostlib  # noqa: E402

CLOCK_TICKS = os.sysconf("SC_CLK_TCK")
PAGE_KB = os.sysconf("SC_PAGE_SIZE") // 1024
STATES = ("shown", "active", "hidden", "focus", "dialog")
FLOORS = ("still", "text", "canvas")


# --- /proc ------------------------------------------------------------------


def _stat_fields(path):
    """The fields of a /proc stat file after the command name, from field 3 on."""
    with open(path) as f:
        text = f.read()
    name = text[text.index("(") + 1 : text.rindex(")")]
    return name, text[text.rindex(")") + 2 :].split()


def process_tree(root_pid):
    """The root and all its descendants that exist now."""
    children = {}
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            _, fields = _stat_fields(f"/proc/{entry}/stat")
        except (OSError, ValueError):
            continue
        children.setdefault(int(fields[1]), []).append(int(entry))
    tree, todo = [], [root_pid]
    while todo:
        pid = todo.pop()
        tree.append(pid)
        todo.extend(children.get(pid, []))
    return tree


def cpu_ticks(pid):
    """utime + stime of a process (all its threads), in clock ticks; None once gone."""
    try:
        _, fields = _stat_fields(f"/proc/{pid}/stat")
    except (OSError, ValueError):
        return None
    return int(fields[11]) + int(fields[12])


def thread_ticks(pid):
    """{(pid, thread name): ticks} of every thread of a process."""
    out = {}
    try:
        tids = os.listdir(f"/proc/{pid}/task")
    except OSError:
        return out
    for tid in tids:
        try:
            name, fields = _stat_fields(f"/proc/{pid}/task/{tid}/stat")
        except (OSError, ValueError):
            continue
        key = (pid, name)
        out[key] = out.get(key, 0) + int(fields[11]) + int(fields[12])
    return out


def process_name(pid):
    try:
        with open(f"/proc/{pid}/cmdline", "rb") as f:
            args = f.read().split(b"\0")
    except OSError:
        return "?"
    # Engine helpers rewrite their command line into one text.
    words = b" ".join(args).split()
    if not words:
        return "?"
    name = os.path.basename(words[0].decode(errors="replace"))
    kind = next((w.decode() for w in words if w.startswith(b"--type=")), "")
    return name + (" " + kind[len("--type=") :] if kind else "")


def memory_kb(pids):
    """(RSS, PSS) summed over the processes, in kB."""
    rss = pss = 0
    for pid in pids:
        try:
            with open(f"/proc/{pid}/smaps_rollup") as f:
                for line in f:
                    key, _, value = line.partition(":")
                    if key == "Rss":
                        rss += int(value.split()[0])
                    elif key == "Pss":
                        pss += int(value.split()[0])
        except OSError:
            continue
    return rss, pss


def load_average():
    with open("/proc/loadavg") as f:
        return float(f.read().split()[0])


def measure(root_pid, seconds, threads=False, extra_pids=()):
    """CPU of the tree over `seconds`, as % of one core, with its parts."""
    before = {pid: cpu_ticks(pid) for pid in process_tree(root_pid)}
    before_threads = {}
    if threads:
        for pid in before:
            before_threads.update(thread_ticks(pid))
    extra_before = {pid: cpu_ticks(pid) or 0 for pid in extra_pids}
    load_start = load_average()
    start = time.monotonic()
    time.sleep(seconds)
    elapsed = time.monotonic() - start
    after_pids = process_tree(root_pid)
    per_process = {}
    for pid in after_pids:
        now = cpu_ticks(pid)
        if now is None:
            continue
        per_process[pid] = now - (before.get(pid) or 0)
    result = {
        "cpu": sum(per_process.values()) / CLOCK_TICKS / elapsed * 100,
        "load": (load_start + load_average()) / 2,
        "processes": sorted(
            ((process_name(pid), t / CLOCK_TICKS / elapsed * 100) for pid, t in per_process.items()),
            key=lambda p: -p[1],
        ),
        "extra": sum((cpu_ticks(p) or 0) - extra_before[p] for p in extra_pids) / CLOCK_TICKS / elapsed * 100,
    }
    if threads:
        after_threads = {}
        for pid in after_pids:
            after_threads.update(thread_ticks(pid))
        busy = [
            (f"{process_name(pid)}/{name}", (t - before_threads.get((pid, name), 0)) / CLOCK_TICKS / elapsed * 100)
            for (pid, name), t in after_threads.items()
        ]
        result["threads"] = sorted((b for b in busy if b[1] > 0), key=lambda b: -b[1])[:8]
    return result


# --- The seeded day -----------------------------------------------------------

APPS = [
    ("Code", "model.ts — ostrev", "development", "p_1700000000001"),
    ("Google Chrome", "Pull request #412 · review", "research", "p_1700000000001"),
    ("Figma", "Panel klienta — makiety", "design", "p_1700000000002"),
    ("Slack", "#zespol-sklep", "communication", ""),
    ("Terminal", "npm run build", "development", "p_1700000000003"),
    ("Thunderbird", "Skrzynka odbiorcza", "communication", None),
]

PROJECTS = [
    {"id": "p_1700000000001", "name": "Sklep", "client": "ACME", "clientId": "c1",
     "color": "bg-emerald-500", "phases": ["Projekt", "Wdrożenie"], "billingType": "hourly",
     "status": "active", "keywords": ["ostrev", "review"]},
    {"id": "p_1700000000002", "name": "Panel", "client": "Beta", "clientId": "c2",
     "color": "bg-sky-500", "phases": [], "billingType": "hourly", "status": "active", "keywords": ["makiety"]},
    {"id": "p_1700000000003", "name": "Narzędzia", "client": "", "clientId": "",
     "color": "bg-zinc-900 dark:bg-zinc-100", "phases": [], "billingType": "hourly",
     "status": "active", "keywords": []},
]


def busy_day(now_ms, count=48):
    """`count` finished entries that end before now, newest first, about 9 minutes each."""
    entries, end = [], now_ms - 120_000
    for i in range(count):
        app, title, category, project = APPS[(i * 5) % len(APPS)]
        minutes = 3 + (i * 7) % 15
        start = end - minutes * 60_000
        entry = {
            "id": f"t_{start}_{i:x}bench",
            "startTime": _time_text(start),
            "endTime": _time_text(end),
            "durationMinutes": minutes,
            "application": app,
            "windowTitle": f"{title} ({i})",
            "category": category,
            "status": "active",
            "isBillable": i % 4 != 3,
            "userVerified": i % 3 == 0,
        }
        if project is not None:
            entry["projectId"] = project
        entries.append(entry)
        end = start - 30_000
    return entries


def _time_text(ms):
    return time.strftime("%Y-%m-%dT%H:%M:%S", time.gmtime(ms // 1000)) + ".%03dZ" % (ms % 1000)


# The page's one store, found on its heap: this needs no hook in the page and
# works whichever way the store keeps its document.
FIND_STORE = """function () {
  for (const o of this) {
    try {
      if (typeof o.getState === 'function' && typeof o.setState === 'function'
          && typeof o.subscribe === 'function') {
        const s = o.getState();
        if (s && Array.isArray(s.entries) && typeof s.toggleTracking === 'function') {
          window.__benchStore = o;
          return true;
        }
      }
    } catch (e) {
      // Objects whose properties cannot be read are not the store.
    }
  }
  return false;
}"""


def find_store(page):
    prototype = page.send("Runtime.evaluate", {"expression": "Object.prototype", "objectGroup": "bench"})
    objects = page.send("Runtime.queryObjects", {"prototypeObjectId": prototype["result"]["objectId"],
                                                 "objectGroup": "bench"})
    found = page.send("Runtime.callFunctionOn", {"objectId": objects["objects"]["objectId"],
                                                 "functionDeclaration": FIND_STORE, "returnByValue": True})
    page.send("Runtime.releaseObjectGroup", {"objectGroup": "bench"})
    if not found.get("result", {}).get("value"):
        raise hostlib.HostTestError("the page's store was not found on its heap")


def seed(page, theme):
    """A returning user's busy day on the timeline, tracking on."""
    page.evaluate("localStorage.setItem('cleared_for_tests_v1', 'true');"
                  "localStorage.setItem('ostrev-saved-email', 'anna@example.com')")
    page.reload()
    page.wait_for("document.querySelector('[data-testid=timeline-view]') !== null", what="the timeline")
    find_store(page)
    now_ms = int(page.evaluate("Date.now()"))
    day = {"entries": busy_day(now_ms), "projects": PROJECTS, "hourlyRate": 120, "currency": "PLN",
           "isDarkMode": theme == "dark"}
    page.evaluate(f"window.__benchStore.setState({json.dumps(day)}); true")
    page.evaluate("window.__benchStore.getState().isTracking || window.__benchStore.getState().toggleTracking(); true")


# --- The states ---------------------------------------------------------------


def settle(page):
    """Waits until no one-off animation is running, so that only the idle remains."""
    page.wait_for(
        "document.getAnimations().every(a => a.effect.getComputedTiming().iterations === Infinity"
        " || a.playState !== 'running')",
        what="the one-off animations to finish",
    )
    time.sleep(2)


def enter(state, host, page, session, front):
    if state == "hidden":
        host.control("hide")
        hostlib.wait_until(lambda: not host.control("visible")["visible"], what="the window hidden")
        time.sleep(2)
        return
    if not host.control("visible")["visible"]:
        host.control("show")
        hostlib.wait_until(lambda: host.control("visible")["visible"], what="the window shown")
    if state in ("active", "dialog"):
        # One works in a dialog in the active window.
        session.bring_to_front(host.window())
        page.wait_for("document.hasFocus()", what="the window activated")
    else:
        # Shown again from the tray, the window comes up active; one goes back to work.
        session.bring_to_front(front.id)
        page.wait_for("!document.hasFocus()", what="the other window activated")
    if state in ("focus", "dialog"):
        page.evaluate("document.querySelector('[data-testid=focus-pill]').click(); true")
        page.wait_for("document.querySelector('[data-testid=deep-work-dialog]') !== null", what="the dialog")
    if state == "focus":
        page.evaluate(
            """(() => {
              const field = document.getElementById('deep-work-task');
              const set = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value').set;
              set.call(field, 'Szkic panelu');
              field.dispatchEvent(new Event('input', { bubbles: true }));
              return true;
            })()"""
        )
        page.wait_for("[...document.querySelectorAll('button')].some(b => b.textContent.includes("
                      "'ROZPOCZNIJ POMODORO') && !b.disabled)", what="the start button")
        page.evaluate("[...document.querySelectorAll('button')].find(b => b.textContent.includes("
                      "'ROZPOCZNIJ POMODORO')).click(); true")
        page.wait_for("document.querySelector('[data-testid=focus-pill]').dataset.state === 'work'",
                      what="the work phase")
        page.wait_for("document.querySelector('[data-testid=deep-work-dialog]') === null", what="the dialog closed")
    settle(page)


def leave(state, host, page, session, front):
    if state == "focus":
        page.evaluate("document.querySelector('[data-testid=focus-pill]').click(); true")
        page.wait_for("document.querySelector('[data-testid=focus-pill]').dataset.state === 'idle'",
                      what="the session ended")
    elif state == "dialog":
        page.evaluate("document.dispatchEvent(new KeyboardEvent('keydown', {key: 'Escape', bubbles: true}));"
                      "document.querySelector('[data-testid=deep-work-backdrop]')?.click(); true")
        page.wait_for("document.querySelector('[data-testid=deep-work-dialog]') === null", what="the dialog closed")
    # Ending a session may ask about the gap; the bench wants the plain timeline.
    page.evaluate("window.__benchStore.getState().sessionRecoveryData &&"
                  " window.__benchStore.setState({sessionRecoveryData: null}); true")



class FrontWindow:
    """Another program's window in front, for the tracker to record."""

    def __init__(self, session):
        program = os.path.join(session.tmp, "bin", "notes-editor")
        os.makedirs(os.path.dirname(program), exist_ok=True)
        shutil.copy(os.path.join(hostlib.build_dir(), "tests", "host", "x11_test_client"), program)
        self.proc = subprocess.Popen([program, "--title", "Notatki — plan dnia", "--class", "notes.NotesEditor"],
                                     env=session.env, stdin=subprocess.PIPE, stdout=subprocess.PIPE)
        line = self.proc.stdout.readline().decode()
        if not line.startswith("ready "):
            raise hostlib.HostTestError(f"the X test client did not start: {line!r}")
        self.id = int(line.split()[1], 16)
        # Beside the program's window, not over it.
        session.run(["xdotool", "windowmove", str(self.id), "1200", "40"], check=False)
        session.bring_to_front(self.id)

    def close(self):
        self.proc.stdin.close()
        self.proc.wait(10)
        self.proc.stdout.close()


def paints(page, seconds):
    """The renderer's paints over `seconds`, from DevTools' layer tree: (count, pixels) per second."""
    page.events[:] = [e for e in page.events if e[0] != "LayerTree.layerPainted"]
    page.send("LayerTree.enable")
    time.sleep(seconds)
    page.send("LayerTree.disable")
    painted = [p for m, p in page.events if m == "LayerTree.layerPainted"]
    page.events[:] = [e for e in page.events if not e[0].startswith("LayerTree.")]
    pixels = sum(p["clip"]["width"] * p["clip"]["height"] for p in painted)
    return len(painted) / seconds, pixels / seconds


METRICS = ("TaskDuration", "ScriptDuration", "RecalcStyleDuration", "LayoutDuration", "RecalcStyleCount",
           "LayoutCount")


def main_thread_metrics(page):
    """The renderer's own counters of its main thread's work so far."""
    values = {m["name"]: m["value"] for m in page.send("Performance.getMetrics")["metrics"]}
    return {name: values.get(name, 0) for name in METRICS}


# --- The engine's floor ----------------------------------------------------------

FLOOR_PAGES = {
    "still": """(() => {
      document.body.innerHTML = '<p style="font: 18px sans-serif; margin: 24px">00:00:00</p>';
      return true;
    })()""",
    "text": """(() => {
      document.body.innerHTML = '<p style="font: 18px sans-serif; margin: 24px"><span id="floor"></span></p>';
      const text = document.getElementById('floor');
      let seconds = 0;
      setInterval(() => { text.textContent = String(++seconds); }, 1000);
      return true;
    })()""",
    "canvas": """(() => {
      document.body.innerHTML = [0, 1, 2, 3].map((i) =>
        `<canvas id="floor${i}" width="160" height="32" style="display: block; margin: 24px"></canvas>`).join('');
      const canvases = [0, 1, 2, 3].map((i) => document.getElementById(`floor${i}`).transferControlToOffscreen());
      const source = `onmessage = (e) => {
        const contexts = e.data.map((c) => c.getContext('2d'));
        let seconds = 0;
        setInterval(() => {
          seconds += 1;
          for (const c of contexts) {
            c.clearRect(0, 0, 160, 32);
            c.font = '18px sans-serif';
            c.fillText(String(seconds), 4, 24);
          }
        }, 1000);
      };`;
      const worker = new Worker(URL.createObjectURL(new Blob([source], { type: 'text/javascript' })));
      worker.postMessage(canvases, canvases);
      return true;
    })()""",
}


def measure_floors(number, args, host, page, session, front, results):
    """Replaces the page's body (its script goes on) and measures each floor page,
    shown with another program's window active, as in the shown state."""
    enter("shown", host, page, session, front)
    for name in FLOORS:
        page.evaluate(FLOOR_PAGES[name])
        time.sleep(3)
        if args.shots:
            session.screenshot(os.path.join(args.shots, f"run{number}-floor-{name}.png"))
        r = measure(host.pid, args.seconds, args.threads, [p for p in [xvfb_pid(session)] if p])
        r["main"] = None
        results[f"floor {name}"] = r
        report(number, f"floor {name}", r, args.threads)


def xvfb_pid(session):
    return session._helpers[0].pid if session._helpers else None


def one_run(args, number):
    results = {}
    with hostlib.Session() as session:
        env = {}
        if args.flags is not None:
            env["QTWEBENGINE_CHROMIUM_FLAGS"] = args.flags
        for pair in args.env:
            key, _, value = pair.partition("=")
            env[key] = value
        host = session.start_host(test_hooks=True, env=env)
        page = host.page()
        page.send("Performance.enable")
        seed(page, args.theme)
        if args.inject_css:
            # For experiments: how much a style costs, without rebuilding the page.
            page.evaluate("(() => { const s = document.createElement('style'); s.textContent = "
                          f"{json.dumps(args.inject_css)}; document.head.append(s); return true; }})()")
        if args.inject_js:
            page.evaluate(args.inject_js)
        own = host.window()
        session.run(["xdotool", "windowmove", str(own), "0", "0"], check=False)
        front = FrontWindow(session)
        try:
            page.wait_for("document.querySelector('[data-testid=live-card]') !== null", what="the live card")
            for state in args.states:
                enter(state, host, page, session, front)
                if args.shots:
                    os.makedirs(args.shots, exist_ok=True)
                    session.screenshot(os.path.join(args.shots, f"run{number}-{args.theme}-{state}.png"))
                # The DevTools connection stays open but idle while measuring.
                before = main_thread_metrics(page)
                r = measure(host.pid, args.seconds, args.threads, [p for p in [xvfb_pid(session)] if p])
                after = main_thread_metrics(page)
                r["main"] = {k: (after[k] - before[k]) / args.seconds for k in METRICS}
                if state == "shown":
                    r["memory"] = memory_kb(process_tree(host.pid))
                results[state] = r
                report(number, state, r, args.threads)
                if args.paints:
                    count, pixels = paints(page, args.paints)
                    r["paints"] = (count, pixels)
                    print(f"      {count:.1f} paints/s, {pixels / 1000:.0f} kpixels/s", flush=True)
                leave(state, host, page, session, front)
            if args.floor:
                measure_floors(number, args, host, page, session, front, results)
            if page.errors:
                raise hostlib.HostTestError(f"the page threw: {page.errors}")
        finally:
            front.close()
        status = host.stop()
        if status != 0:
            raise hostlib.HostTestError(f"the program ended with status {status}:\n{host.output()}")
    return results


def report(number, state, r, threads):
    parts = ", ".join(f"{name} {cpu:.1f}" for name, cpu in r["processes"][:3])
    line = f"run {number} {state:12s} {r['cpu']:6.1f} % of one core  (load {r['load']:.2f}; {parts}; Xvfb {r['extra']:.1f})"
    if "memory" in r:
        line += f"  RSS {r['memory'][0] / 1024:.0f} MB, PSS {r['memory'][1] / 1024:.0f} MB"
    print(line, flush=True)
    m = r["main"]
    if m is not None:
        print(f"      renderer main thread per second: tasks {m['TaskDuration'] * 1000:.1f} ms, script"
              f" {m['ScriptDuration'] * 1000:.1f} ms, style {m['RecalcStyleCount']:.1f}x {m['RecalcStyleDuration'] * 1000:.1f} ms,"
              f" layout {m['LayoutCount']:.1f}x {m['LayoutDuration'] * 1000:.1f} ms")
    if threads:
        for name, cpu in r["threads"]:
            print(f"      {cpu:6.1f}  {name}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--seconds", type=float, default=60)
    parser.add_argument("--states", default=",".join(STATES))
    parser.add_argument("--theme", choices=("light", "dark"), default="light")
    parser.add_argument("--threads", action="store_true", help="also print the busiest threads")
    parser.add_argument("--shots", help="folder for a screenshot of each state")
    parser.add_argument("--flags", help="QTWEBENGINE_CHROMIUM_FLAGS to start the program with")
    parser.add_argument("--env", action="append", default=[], help="NAME=VALUE for the program")
    parser.add_argument("--inject-css", help="a style sheet added to the page, for experiments")
    parser.add_argument("--inject-js", help="a script run in the page after seeding, for experiments")
    parser.add_argument("--paints", type=float, default=0, help="seconds of counting paints after each state")
    parser.add_argument("--floor", action="store_true", help="then what drawing once a second costs at least")
    parser.add_argument("--check", action="store_true", help="a one-second run of every state")
    args = parser.parse_args()
    if args.check:
        args.runs, args.seconds, args.floor = 1, 1, True
    args.states = [s for s in args.states.split(",") if s]
    unknown = set(args.states) - set(STATES)
    if unknown:
        parser.error(f"unknown states: {', '.join(sorted(unknown))}")
    os.environ.setdefault("OSTREV_BINARY", os.path.join(ROOT, "build", "src", "ostrev"))
    os.environ.setdefault("OSTREV_BUILD_DIR", os.path.join(ROOT, "build"))

    all_runs = [one_run(args, n + 1) for n in range(args.runs)]
    measured = args.states + ([f"floor {name}" for name in FLOORS] if args.floor else [])
    print("\nstate          CPU % of one core per run (load average)")
    for state in measured:
        figures = "  ".join(f"{r[state]['cpu']:5.1f} ({r[state]['load']:.1f})" for r in all_runs)
        print(f"{state:14s} {figures}")
    if "hidden" in args.states:
        for state in [s for s in ("shown", "floor text", "floor canvas") if s in measured]:
            ratios = "  ".join(f"{r[state]['cpu'] / max(r['hidden']['cpu'], 0.01):.2f}" for r in all_runs)
            print(f"{state} / hidden: {ratios}")


if __name__ == "__main__":
    main()
