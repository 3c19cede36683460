"""Cross-builds the Win32 side of the host requests with MinGW-w64 and runs
its check program under Wine on a virtual display (Xvfb, no window manager).

usage: run_wine_check.py SOURCE_DIR BUILD_DIR JSON_INCLUDE_DIR

A failed cross build or a failed check fails the test. A machine on which
Wine itself cannot start (its first boot fails every time) ends the test with
SKIP_CODE and Wine's own output, so the reason is in the log; the cross build
has been checked by then.
"""

import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "integration"))
import hostlib  # noqa: E402

SKIP_CODE = 77
BOOT_ATTEMPTS = 3


def run(args, **kwargs):
    print("+", " ".join(args), flush=True)
    return subprocess.run(args, check=True, **kwargs)


def boot_prefix(wine, display):
    """Makes a fresh Wine prefix and boots it; returns its environment, or
    None with every attempt's output printed when Wine never comes up."""
    for attempt in range(1, BOOT_ATTEMPTS + 1):
        prefix = tempfile.mkdtemp(prefix="ostrev-wine-")
        env = dict(os.environ, DISPLAY=display, WINEPREFIX=prefix, WINEDEBUG="-all",
                   WINEDLLOVERRIDES="mscoree,mshtml=")
        print("+ wineboot -i (attempt %d)" % attempt, flush=True)
        try:
            boot = subprocess.run([wine, "wineboot", "-i"], env=env, timeout=180,
                                  capture_output=True, text=True, errors="replace")
            code, output = boot.returncode, boot.stdout + boot.stderr
        except subprocess.TimeoutExpired as timeout:
            code, output = "timeout", str(timeout)
        subprocess.run(["wineserver", "-w"], env=env, timeout=120)
        if code == 0:
            return env
        print("wineboot failed (%s):\n%s" % (code, output.strip()), flush=True)
        subprocess.run(["wineserver", "-k"], env=env)
        shutil.rmtree(prefix, ignore_errors=True)
    return None


def main():
    source, build, json_include = sys.argv[1:4]
    wine = shutil.which("wine") or shutil.which("wine64")
    if wine is None:
        sys.exit("wine is not installed")
    generator = ["-G", "Ninja"] if shutil.which("ninja") else []
    run(["cmake", "-S", os.path.join(source, "tests", "host", "windows"), "-B", build,
         *generator, "-DCMAKE_BUILD_TYPE=Release",
         "-DCMAKE_TOOLCHAIN_FILE=" + os.path.join(source, "tests", "host", "windows",
                                                   "mingw-w64-x86_64.cmake"),
         "-DOSTREV_SOURCE_DIR=" + source, "-DOSTREV_JSON_INCLUDE_DIR=" + json_include])
    run(["cmake", "--build", build])
    run([wine, "--version"])

    xvfb, number = hostlib.start_xvfb("1280x1024x24", stdout=subprocess.DEVNULL,
                                      stderr=subprocess.DEVNULL)
    display = ":%d" % number
    env = None
    try:
        env = boot_prefix(wine, display)
        if env is None:
            print("SKIP: Wine cannot start on this machine; the cross build above passed, "
                  "the check program was not run", flush=True)
            return SKIP_CODE
        # Unmanaged windows: with no window manager, managed ones stall.
        run([wine, "reg", "add", r"HKCU\Software\Wine\X11 Driver", "/v", "Managed", "/d", "N",
             "/f"], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        run(["wineserver", "-w"], env=env)
        check = subprocess.run([wine, os.path.join(build, "foreground_check.exe")], env=env,
                               timeout=300, capture_output=True, text=True, errors="replace")
        print(check.stdout, end="")
        if check.returncode != 0:
            print(check.stderr, end="", file=sys.stderr)
        return check.returncode
    finally:
        if env is not None:
            subprocess.run(["wineserver", "-k"], env=env)
            shutil.rmtree(env["WINEPREFIX"], ignore_errors=True)
        xvfb.terminate()
        xvfb.wait()


if __name__ == "__main__":
    sys.exit(main())
