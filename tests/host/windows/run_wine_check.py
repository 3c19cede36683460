"""Cross-builds the Win32 side of the host requests with MinGW-w64 and runs
its check program under Wine on a virtual display (Xvfb, no window manager).

usage: run_wine_check.py SOURCE_DIR BUILD_DIR JSON_INCLUDE_DIR
"""

import os
import shutil
import subprocess
import sys
import tempfile


def run(args, **kwargs):
    print("+", " ".join(args), flush=True)
    return subprocess.run(args, check=True, **kwargs)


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

    prefix = tempfile.mkdtemp(prefix="ostrev-wine-")
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24",
                             "-nolisten", "tcp"], pass_fds=(write_end,),
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        display = ":" + pipe.readline().strip()
    env = dict(os.environ, DISPLAY=display, WINEPREFIX=prefix, WINEDEBUG="-all",
               WINEDLLOVERRIDES="mscoree,mshtml=")
    try:
        run(["wineboot", "-i"], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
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
        subprocess.run(["wineserver", "-k"], env=env)
        xvfb.terminate()
        xvfb.wait()
        shutil.rmtree(prefix, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
