"""Shared helpers for the host integration tests.

A test opens a Session (a private X server, window manager, D-Bus session,
home folder and runtime folder), starts the host in it, and talks to the page
through the Chrome DevTools protocol:

    with hostlib.Session() as session:
        host = session.start_host()            # the product binary
        page = host.page()                     # waits until the page has loaded
        assert page.evaluate("1 + 1") == 2
        page.evaluate("new Promise(r => setTimeout(() => r(3), 10))")  # awaited
        assert page.errors == []               # uncaught page errors so far
        assert host.stop() == 0                # SIGTERM, then the exit status

`session.start_host(test_hooks=True)` starts the test build of the host, which
also takes commands on a control socket: `host.control("hide")`,
`host.control("show")`, `host.control("visible")`,
`host.control("emit", name="toggle-tracking", payload=None)`.

Every wait has a timeout, and everything the session started is stopped and
removed when the `with` block ends, also after a failure. CTest passes the
binary and the folders in OSTREV_BINARY, OSTREV_SOURCE_DIR, OSTREV_BUILD_DIR.
"""

import base64
import contextlib
import http.client
import json
import os
import shutil
import signal
import socket
import struct
import subprocess
import tempfile
import threading
import time

# Generous: a loaded two-core CI machine can take many seconds to start an X
# server or a web view. Waits return as soon as their condition holds.
DEFAULT_TIMEOUT = 60.0
START_TIMEOUT = 60.0


class HostTestError(AssertionError):
    pass


class PageError(HostTestError):
    """A page evaluation that threw or rejected; `value` is what it threw."""

    def __init__(self, message, value=None):
        super().__init__(message)
        self.value = value


def wait_until(predicate, timeout=DEFAULT_TIMEOUT, interval=0.1, what="the condition"):
    """Calls predicate until it returns something truthy, and returns that."""
    deadline = time.monotonic() + timeout
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() > deadline:
            raise HostTestError(f"timed out after {timeout:.0f} s waiting for {what}")
        time.sleep(interval)


def read_fd_line(fd, timeout, what):
    """One line from a pipe's file descriptor; fails after timeout or at its end."""
    import select

    data = b""
    deadline = time.monotonic() + timeout
    while not data.endswith(b"\n"):
        left = deadline - time.monotonic()
        if left <= 0 or not select.select([fd], [], [], left)[0]:
            raise HostTestError(f"timed out waiting for {what}")
        chunk = os.read(fd, 256)
        if not chunk:
            raise HostTestError(f"{what} ended before it was ready")
        data += chunk
    return data.decode()


def start_xvfb(screen, number=None, **popen):
    """Starts Xvfb on display `number`, or on a free one it picks itself;
    returns the process and the display number.

    -noreset: without it the server resets whenever its last client leaves,
    e.g. a readiness probe just before a window manager or Wine connects, and
    cuts that client off."""
    args = ["-screen", "0", screen, "-nolisten", "tcp", "-noreset"]
    if number is not None:
        return subprocess.Popen(["Xvfb", ":%d" % number, *args], **popen), number
    read_end, write_end = os.pipe()
    try:
        proc = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), *args],
                                pass_fds=(write_end,), **popen)
        os.close(write_end)
        write_end = None
        try:
            return proc, int(read_fd_line(read_end, DEFAULT_TIMEOUT, "Xvfb to choose a display"))
        except BaseException:
            _stop_process(proc)
            raise
    finally:
        os.close(read_end)
        if write_end is not None:
            os.close(write_end)


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def product_binary():
    path = os.environ.get("OSTREV_BINARY")
    if not path:
        raise HostTestError("OSTREV_BINARY is not set (run the test through ctest)")
    return path


def test_host_binary():
    """The host with the test control socket, built beside the product."""
    return os.path.join(os.path.dirname(product_binary()), "ostrev_test_host")


def source_dir():
    return os.environ.get("OSTREV_SOURCE_DIR", os.path.abspath(os.path.join(os.path.dirname(__file__), "../../..")))


def build_dir():
    return os.environ.get("OSTREV_BUILD_DIR", os.path.dirname(os.path.dirname(product_binary())))


def artifact_path(name):
    """A place for screenshots and logs that outlive the test (build dir)."""
    folder = os.path.join(build_dir(), "test-artifacts")
    os.makedirs(folder, exist_ok=True)
    return os.path.join(folder, name)


def _stop_process(proc, sig=signal.SIGTERM, timeout=10.0):
    """Stops a process started in a session of its own, and its group."""
    if proc is None or proc.poll() is not None:
        return
    with contextlib.suppress(ProcessLookupError):
        os.killpg(proc.pid, sig)
    try:
        proc.wait(timeout)
    except subprocess.TimeoutExpired:
        with contextlib.suppress(ProcessLookupError):
            os.killpg(proc.pid, signal.SIGKILL)
        proc.wait(5)


def _close_pipes(proc):
    for stream in (proc.stdin, proc.stdout, proc.stderr):
        if stream:
            stream.close()


class Session:
    """A private desktop: X server, optional window manager, D-Bus session."""

    def __init__(self, window_manager=True, dbus=True, screen="1600x1000x24"):
        self.window_manager = window_manager
        self.want_dbus = dbus
        self.screen = screen
        self.tmp = None
        self.display = None
        self.env = {}
        self._helpers = []
        self._hosts = []
        self._logs = []

    # Set-up and tear-down ---------------------------------------------

    def __enter__(self):
        try:
            self._start()
        except BaseException:
            self.close()
            raise
        return self

    def __exit__(self, *exc):
        self.close()
        return False

    def _start(self):
        self.tmp = tempfile.mkdtemp(prefix="ostrev-host-test-")
        self.home = self.make_home("home")
        self.runtime_dir = os.path.join(self.tmp, "runtime")
        os.mkdir(self.runtime_dir, 0o700)
        self.env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": self.home,
            "XDG_RUNTIME_DIR": self.runtime_dir,
            "LANG": "C.UTF-8",
            "QT_QPA_PLATFORM": "xcb",
        }
        self._start_x()
        if self.want_dbus:
            self._start_dbus()
        if self.window_manager:
            self._start_window_manager()

    def _log_file(self, name):
        log = open(os.path.join(self.tmp, name), "wb")
        self._logs.append(log)
        return log

    def make_home(self, name):
        """A fresh home folder with an empty Documents folder."""
        home = os.path.join(self.tmp, name)
        os.makedirs(os.path.join(home, "Documents"))
        return home

    def _start_x(self):
        proc, number = start_xvfb(self.screen, stdout=subprocess.DEVNULL,
                                  stderr=self._log_file("xvfb.log"), start_new_session=True)
        self._helpers.append(proc)
        self.display = ":%d" % number
        self.env["DISPLAY"] = self.display
        wait_until(lambda: self.run(["xdpyinfo"], check=False).returncode == 0, DEFAULT_TIMEOUT,
                   what="the X server")

    def _start_dbus(self):
        proc = subprocess.Popen(
            ["dbus-daemon", "--session", "--nofork", "--nopidfile", "--print-address=1"],
            stdout=subprocess.PIPE,
            stderr=subprocess.DEVNULL,
            env=self.env,
            start_new_session=True,
        )
        self._helpers.append(proc)
        address = read_fd_line(proc.stdout.fileno(), DEFAULT_TIMEOUT, "the D-Bus session bus")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address.strip()

    def _start_window_manager(self):
        proc = subprocess.Popen(
            ["openbox", "--sm-disable"],
            stdout=subprocess.DEVNULL,
            stderr=self._log_file("openbox.log"),
            env=self.env,
            start_new_session=True,
        )
        self._helpers.append(proc)

        def ready():
            out = self.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], check=False).stdout
            return "window id" in out

        wait_until(ready, DEFAULT_TIMEOUT, what="the window manager")

    def close(self):
        for host in reversed(self._hosts):
            host.kill()
        for proc in reversed(self._helpers):
            _stop_process(proc)
            _close_pipes(proc)
        self._helpers.clear()
        for log in self._logs:
            log.close()
        self._logs.clear()
        if self.tmp and not os.environ.get("OSTREV_KEEP_TEST_FILES"):
            shutil.rmtree(self.tmp, ignore_errors=True)

    # Tools ------------------------------------------------------------

    def run(self, command, check=True, timeout=DEFAULT_TIMEOUT, env=None):
        """Runs a command on this session's display; returns the completed process."""
        result = subprocess.run(
            command,
            env={**self.env, **(env or {})},
            stdout=subprocess.PIPE,
            stderr=subprocess.PIPE,
            text=True,
            timeout=timeout,
        )
        if check and result.returncode != 0:
            raise HostTestError(f"{command} failed ({result.returncode}): {result.stderr.strip()}")
        return result

    def windows(self, name=None, pid=None, visible_only=True):
        """X window ids of the top-level windows with this exact title and/or process id."""
        command = ["xdotool", "search", "--all"]
        if visible_only:
            command.append("--onlyvisible")
        if pid is not None:
            command += ["--pid", str(pid)]
        if name is not None:
            command += ["--name", "^" + _regex_escape(name) + "$"]
        elif pid is None:
            command += ["--name", "."]
        result = self.run(command, check=False)
        return [int(line) for line in result.stdout.split()]

    def window_geometry(self, window_id):
        """(x, y, width, height) of a window's content area, in screen pixels."""
        out = self.run(["xwininfo", "-id", str(window_id)]).stdout
        values = {}
        for line in out.splitlines():
            key, _, value = line.strip().partition(":")
            values[key] = value.strip()
        return (
            int(values["Absolute upper-left X"]),
            int(values["Absolute upper-left Y"]),
            int(values["Width"]),
            int(values["Height"]),
        )

    def window_property(self, window_id, name):
        return self.run(["xprop", "-id", str(window_id), name]).stdout.strip()

    def active_window(self):
        result = self.run(["xdotool", "getactivewindow"], check=False)
        return int(result.stdout.strip()) if result.returncode == 0 and result.stdout.strip() else None

    def bring_to_front(self, window_id, timeout=DEFAULT_TIMEOUT):
        """Asks the window manager to activate the window; waits until it is the active one.

        The request is made again each second while the window is not in front:
        a manager may pass over one that comes while it is still activating a
        window that was just mapped."""
        asked = [float("-inf")]

        def in_front():
            if self.active_window() == window_id:
                return True
            if time.monotonic() - asked[0] >= 1.0:
                self.run(["xdotool", "windowactivate", str(window_id)], check=False)
                asked[0] = time.monotonic()
            return False

        wait_until(in_front, timeout, 0.1, f"window {window_id} in front")

    def drop_files(self, window_id, paths, x=None, y=None):
        """Drops files on a window as a file manager does (XDND), at (x, y) in
        its content area (default: the middle); returns "accepted" or "refused"."""
        left, top, width, height = self.window_geometry(window_id)
        x = width // 2 if x is None else x
        y = height // 2 if y is None else y
        tool = os.path.join(build_dir(), "tests", "host", "xdnd_drop")
        return self.run([tool, str(window_id), str(left + x), str(top + y), *paths]).stdout.strip()

    def screenshot(self, path):
        """Saves the whole screen as PNG."""
        self.run(["import", "-window", "root", path])
        return path

    # The host ---------------------------------------------------------

    def start_host(self, binary=None, test_hooks=False, env=None, home=None, args=()):
        """Starts the host on this display; `home` picks another home folder."""
        if binary is None:
            binary = test_host_binary() if test_hooks else product_binary()
        host = Host(self, binary, test_hooks, env or {}, home or self.home, list(args))
        self._hosts.append(host)
        return host


class Host:
    """One running host process."""

    def __init__(self, session, binary, test_hooks, env, home, args):
        self.session = session
        self.port = free_port()
        index = len(session._hosts)
        self.log_path = os.path.join(session.tmp, f"host-{index}.log")
        self.control_path = os.path.join(session.tmp, f"control-{index}.sock") if test_hooks else None
        self.env = {**session.env, "HOME": home, "QTWEBENGINE_REMOTE_DEBUGGING": f"127.0.0.1:{self.port}", **env}
        if self.control_path:
            self.env["OSTREV_TEST_CONTROL"] = self.control_path
        self._log = open(self.log_path, "wb")
        self.proc = subprocess.Popen(
            [binary, *args],
            env=self.env,
            cwd=session.tmp,
            stdin=subprocess.DEVNULL,
            stdout=self._log,
            stderr=subprocess.STDOUT,
            start_new_session=True,
        )
        self._pages = []

    @property
    def pid(self):
        return self.proc.pid

    def output(self):
        """Everything the host wrote to standard output and error so far."""
        with open(self.log_path, "rb") as f:
            return f.read().decode(errors="replace")

    def running(self):
        return self.proc.poll() is None

    def _check_running(self, what):
        if not self.running():
            raise HostTestError(f"the host ended (status {self.proc.returncode}) before {what}:\n{self.output()}")

    def page_targets(self):
        """The DevTools targets of type "page", or None while DevTools does not answer."""
        self._check_running("its page was ready")
        conn = http.client.HTTPConnection("127.0.0.1", self.port, timeout=2)
        try:
            conn.request("GET", "/json/list")
            targets = json.loads(conn.getresponse().read())
        except (OSError, ValueError, http.client.HTTPException):
            return None
        finally:
            conn.close()
        return [t for t in targets if t.get("type") == "page"]

    def page(self, timeout=START_TIMEOUT, url_prefix="ostrev://app/"):
        """A DevTools connection to the page, once its document has loaded."""

        def target():
            return next((t for t in self.page_targets() or [] if t.get("url", "").startswith(url_prefix)),
                        None)

        found = wait_until(target, timeout, 0.2, "the page in the DevTools target list")
        page = Page(found["webSocketDebuggerUrl"])
        self._pages.append(page)
        wait_until(lambda: page.try_evaluate("document.readyState") == "complete", timeout, 0.2, "the page to load")
        return page

    def window(self, timeout=START_TIMEOUT, title="OSTREV"):
        """The X id of the host's one visible window with this title."""

        def find():
            self._check_running("its window was shown")
            return self.session.windows(name=title, pid=self.pid)

        ids = wait_until(find, timeout, 0.2, f'the window "{title}"')
        if len(ids) != 1:
            raise HostTestError(f'expected one window "{title}", found {len(ids)}')
        return ids[0]

    def control(self, op, timeout=DEFAULT_TIMEOUT, **fields):
        """Sends one command to the test build's control socket; returns its answer."""
        if not self.control_path:
            raise HostTestError("control() needs start_host(test_hooks=True)")
        wait_until(lambda: self._check_running("its control socket was ready") or os.path.exists(self.control_path),
                   timeout, what="the control socket")
        with socket.socket(socket.AF_UNIX) as s:
            s.settimeout(timeout)
            s.connect(self.control_path)
            s.sendall((json.dumps({"op": op, **fields}) + "\n").encode())
            data = b""
            while not data.endswith(b"\n"):
                chunk = s.recv(4096)
                if not chunk:
                    break
                data += chunk
        answer = json.loads(data)
        if not answer.get("ok"):
            raise HostTestError(f"control command {op} failed: {answer}")
        return answer

    def wait_exit(self, timeout=DEFAULT_TIMEOUT):
        """Waits for the process to end on its own; returns the exit status."""
        try:
            return self.proc.wait(timeout)
        except subprocess.TimeoutExpired:
            raise HostTestError(f"the host did not end within {timeout:.0f} s:\n{self.output()}") from None

    def stop(self, sig=signal.SIGTERM, timeout=DEFAULT_TIMEOUT):
        """Sends the signal to the host alone and returns its exit status."""
        self._close_pages()
        if self.running():
            os.kill(self.proc.pid, sig)
        status = self.wait_exit(timeout)
        self._reap()
        return status

    def kill(self):
        self._close_pages()
        _stop_process(self.proc, signal.SIGKILL, 5)
        self._reap()

    def _reap(self):
        # The engine's helper processes share the host's process group.
        with contextlib.suppress(ProcessLookupError, PermissionError):
            os.killpg(self.proc.pid, signal.SIGKILL)
        self._log.close()

    def _close_pages(self):
        for page in self._pages:
            page.close()
        self._pages.clear()


def _regex_escape(text):
    return "".join("\\" + c if c in r".^$*+?()[]{}|\\" else c for c in text)


class _WebSocket:
    """Just enough of a WebSocket client (RFC 6455) for DevTools."""

    def __init__(self, url, timeout):
        assert url.startswith("ws://")
        hostport, _, path = url[len("ws://"):].partition("/")
        host, _, port = hostport.partition(":")
        self.sock = socket.create_connection((host, int(port or 80)), timeout=timeout)
        key = base64.b64encode(os.urandom(16)).decode()
        request = (
            f"GET /{path} HTTP/1.1\r\nHost: {hostport}\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
            f"Sec-WebSocket-Key: {key}\r\nSec-WebSocket-Version: 13\r\n\r\n"
        )
        self.sock.sendall(request.encode())
        response = b""
        while b"\r\n\r\n" not in response:
            chunk = self.sock.recv(4096)
            if not chunk:
                raise HostTestError("DevTools closed the connection during the handshake")
            response += chunk
        head, _, self._buffer = response.partition(b"\r\n\r\n")
        if b" 101 " not in head.split(b"\r\n")[0]:
            raise HostTestError(f"DevTools refused the connection: {head[:200]!r}")
        self.sock.settimeout(None)
        self._send_lock = threading.Lock()

    def send(self, text):
        payload = text.encode()
        header = bytearray([0x81])
        if len(payload) < 126:
            header.append(0x80 | len(payload))
        elif len(payload) < 1 << 16:
            header += bytes([0x80 | 126]) + struct.pack(">H", len(payload))
        else:
            header += bytes([0x80 | 127]) + struct.pack(">Q", len(payload))
        mask = os.urandom(4)
        masked = bytes(b ^ mask[i % 4] for i, b in enumerate(payload))
        with self._send_lock:
            self.sock.sendall(bytes(header) + mask + masked)

    def _read(self, n):
        while len(self._buffer) < n:
            chunk = self.sock.recv(65536)
            if not chunk:
                raise EOFError
            self._buffer += chunk
        data, self._buffer = self._buffer[:n], self._buffer[n:]
        return data

    def recv(self):
        """The next text message, or None when the connection closed."""
        message = b""
        try:
            while True:
                first, second = self._read(2)
                length = second & 0x7F
                if length == 126:
                    length = struct.unpack(">H", self._read(2))[0]
                elif length == 127:
                    length = struct.unpack(">Q", self._read(8))[0]
                mask = self._read(4) if second & 0x80 else None
                payload = self._read(length)
                if mask:
                    payload = bytes(b ^ mask[i % 4] for i, b in enumerate(payload))
                opcode = first & 0x0F
                if opcode == 0x8:
                    return None
                if opcode == 0x9:
                    self._control(0xA, payload)
                    continue
                if opcode in (0x0, 0x1, 0x2):
                    message += payload
                    if first & 0x80:
                        return message.decode()
        except (EOFError, OSError):
            return None

    def _control(self, opcode, payload):
        mask = os.urandom(4)
        masked = bytes(b ^ mask[i % 4] for i, b in enumerate(payload))
        with self._send_lock:
            self.sock.sendall(bytes([0x80 | opcode, 0x80 | len(payload)]) + mask + masked)

    def close(self):
        with contextlib.suppress(OSError):
            self._control(0x8, b"")
        with contextlib.suppress(OSError):
            self.sock.shutdown(socket.SHUT_RDWR)
        self.sock.close()


class Page:
    """A DevTools session with one page: evaluate JavaScript, collect errors."""

    def __init__(self, ws_url, timeout=DEFAULT_TIMEOUT):
        self._ws = _WebSocket(ws_url, timeout)
        self._next_id = 0
        self._replies = {}
        self._cond = threading.Condition()
        self._closed = False
        self.errors = []  # uncaught exceptions and unhandled rejections: their text
        self.console = []  # console messages: (type, text)
        self.events = []  # every other DevTools event: (method, params)
        self._reader = threading.Thread(target=self._read_loop, daemon=True)
        self._reader.start()
        # Enabling the runtime also reports what was logged before we came.
        self.send("Runtime.enable")
        self.send("Page.enable")

    def _read_loop(self):
        while True:
            text = self._ws.recv()
            if text is None:
                break
            message = json.loads(text)
            with self._cond:
                if "id" in message:
                    self._replies[message["id"]] = message
                else:
                    self._record_event(message["method"], message.get("params", {}))
                self._cond.notify_all()
        with self._cond:
            self._closed = True
            self._cond.notify_all()

    def _record_event(self, method, params):
        if method == "Runtime.exceptionThrown":
            details = params.get("exceptionDetails", {})
            description = details.get("exception", {}).get("description") or details.get("text", "")
            self.errors.append(description)
        elif method == "Runtime.consoleAPICalled":
            texts = [str(a.get("value", a.get("description", ""))) for a in params.get("args", [])]
            self.console.append((params.get("type"), " ".join(texts)))
        else:
            self.events.append((method, params))

    def send(self, method, params=None, timeout=DEFAULT_TIMEOUT):
        """Sends one DevTools command and returns its result."""
        with self._cond:
            self._next_id += 1
            message_id = self._next_id
        self._ws.send(json.dumps({"id": message_id, "method": method, "params": params or {}}))
        deadline = time.monotonic() + timeout
        with self._cond:
            while message_id not in self._replies:
                left = deadline - time.monotonic()
                if self._closed:
                    raise HostTestError(f"DevTools connection closed during {method}")
                if left <= 0:
                    raise HostTestError(f"DevTools did not answer {method} within {timeout:.0f} s")
                self._cond.wait(left)
            reply = self._replies.pop(message_id)
        if "error" in reply:
            raise HostTestError(f"{method} failed: {reply['error']}")
        return reply.get("result", {})

    def wait_event(self, method, timeout=DEFAULT_TIMEOUT):
        """Takes the oldest recorded DevTools event of this method, waiting for one; returns its params."""
        deadline = time.monotonic() + timeout
        with self._cond:
            while True:
                for i, (name, params) in enumerate(self.events):
                    if name == method:
                        del self.events[i]
                        return params
                left = deadline - time.monotonic()
                if self._closed or left <= 0:
                    raise HostTestError(f"no {method} event within {timeout:.0f} s")
                self._cond.wait(left)

    def evaluate(self, expression, timeout=DEFAULT_TIMEOUT):
        """Evaluates an expression in the page; awaits a promise; returns the value.

        A throw or a rejection raises PageError, whose `value` is what was thrown."""
        result = self.send(
            "Runtime.evaluate",
            {"expression": expression, "awaitPromise": True, "returnByValue": True, "userGesture": True},
            timeout,
        )
        if "exceptionDetails" in result:
            exception = result["exceptionDetails"].get("exception", {})
            value = exception.get("value", exception.get("description"))
            raise PageError(f"page threw: {value!r}", value)
        return result.get("result", {}).get("value")

    def try_evaluate(self, expression, timeout=5):
        """As evaluate, but None where the page cannot answer yet (mid-navigation)."""
        try:
            return self.evaluate(expression, timeout)
        except HostTestError:
            return None

    def wait_for(self, expression, timeout=DEFAULT_TIMEOUT, what=None):
        """Waits until a page expression is truthy and returns its value."""
        return wait_until(lambda: self.evaluate(expression), timeout, 0.1, what or expression)

    def reload(self, timeout=START_TIMEOUT):
        """Reloads the page and waits until the new document has loaded."""
        self.evaluate("window.__ostrevReloadMark = 1")
        self.send("Page.reload", {"ignoreCache": True})
        wait_until(
            lambda: self.try_evaluate("!window.__ostrevReloadMark && document.readyState === 'complete'"),
            timeout,
            0.2,
            "the page to load again",
        )

    def url(self):
        return self.evaluate("location.href")

    def close(self):
        self._ws.close()
        self._reader.join(5)
