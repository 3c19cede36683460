"""What the engine's local-storage commits cost while the page writes, for
one or more host binaries (e.g. with and without eager flushing).

    OSTREV_BINARY=build/src/ostrev python3 bench/storage_flush_bench.py \
        build/src/ostrev /path/to/other/ostrev

For each binary and document size, the page rewrites one key twice a second
(as the tracker rewrites the stored document) for a while; the bench reports
the bytes the host's processes wrote to disk and their CPU time, per change.
Not run by CTest: the figures depend on the machine and its load."""

import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "host", "integration"))
import hostlib  # noqa: E402

SIZES = [10_000, 1_000_000]
SECONDS = 30
PERIOD_MS = 500


def group_figures(pgid):
    """(bytes written, CPU seconds) summed over the live processes of a group."""
    written, ticks = 0, 0
    for name in os.listdir("/proc"):
        if not name.isdigit():
            continue
        try:
            with open(f"/proc/{name}/stat") as f:
                fields = f.read().rsplit(")", 1)[1].split()
            if int(fields[2]) != pgid:
                continue
            ticks += int(fields[11]) + int(fields[12])
            with open(f"/proc/{name}/io") as f:
                for line in f:
                    if line.startswith("write_bytes:"):
                        written += int(line.split()[1])
        except (OSError, IndexError, ValueError):
            continue
    return written, ticks / os.sysconf("SC_CLK_TCK")


def measure(binary, size):
    with hostlib.Session() as session:
        host = session.start_host(binary=binary)
        page = host.page()
        page.evaluate("new Promise(r => setTimeout(r, 3000))")  # let start-up writes settle
        before = group_figures(host.pid)
        changes = page.evaluate(
            f"""new Promise(resolve => {{
                let n = 0;
                const base = 'x'.repeat({size} - 12);
                const timer = setInterval(() => {{
                  localStorage.setItem('bench-doc', base + String(Date.now()).slice(-12));
                  n++;
                }}, {PERIOD_MS});
                setTimeout(() => {{ clearInterval(timer); resolve(n); }}, {SECONDS * 1000});
            }})""",
            timeout=SECONDS + 60,
        )
        after = group_figures(host.pid)
        host.stop()
    return changes, after[0] - before[0], after[1] - before[1]


def main():
    binaries = sys.argv[1:] or [hostlib.product_binary()]
    print(f"{'binary':50} {'size':>9} {'changes':>7} {'KB written/change':>18} {'CPU ms/change':>14}")
    for binary in binaries:
        for size in SIZES:
            changes, written, cpu = measure(binary, size)
            print(f"{binary[-50:]:50} {size:>9} {changes:>7} {written / 1024 / changes:>18.1f} {cpu * 1000 / changes:>14.1f}")


if __name__ == "__main__":
    main()
