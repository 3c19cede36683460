"""The shell object as the page sees it: present before the page's first
script, requests answered each by its own reply, plain-string rejections,
the Documents folder, refused folder creation, the folder chooser, and host
events reaching a hidden window whose page keeps running at full pace."""

import os
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import hostlib  # noqa: E402

SHELL = "window.__OSTREV_SHELL__"
# Settles a promise into ["resolved", value] or ["rejected", reason, its type].
SETTLE = "p => p.then(v => ['resolved', v], e => ['rejected', e, typeof e])"


class BridgeTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.session = hostlib.Session().__enter__()
        cls.host = cls.session.start_host(test_hooks=True)
        cls.page = cls.host.page()

    @classmethod
    def tearDownClass(cls):
        try:
            status = cls.host.stop()
            assert status == 0, cls.host.output()
        finally:
            cls.session.close()

    def settle(self, call):
        return self.page.evaluate(f"({SETTLE})({call})")

    def test_shell_exists_before_every_page_script(self):
        page = self.page
        page.send("Debugger.enable")
        breakpoint = page.send("Debugger.setInstrumentationBreakpoint", {"instrumentation": "beforeScriptExecution"})
        try:
            page.send("Page.reload")
            seen = {}
            while True:
                try:
                    paused = page.wait_event("Debugger.paused", 5)
                except hostlib.HostTestError:
                    break  # no more scripts
                url = paused.get("data", {}).get("url", "")
                if url.startswith("ostrev://app/") and paused["callFrames"]:
                    result = page.send(
                        "Debugger.evaluateOnCallFrame",
                        {
                            "callFrameId": paused["callFrames"][0]["callFrameId"],
                            "expression": f"typeof {SHELL}",
                            "returnByValue": True,
                        },
                    )
                    seen[url] = result["result"]["value"]
                page.send("Debugger.resume")
        finally:
            page.send("Debugger.removeBreakpoint", breakpoint)
            page.send("Debugger.disable")
        page.wait_for("document.readyState === 'complete'")
        self.assertTrue(any(url.endswith(".js") for url in seen), seen)
        self.assertEqual(set(seen.values()), {"object"}, seen)
        self.assertEqual(
            page.evaluate(f"Object.keys({SHELL}).sort()"),
            ["createFolder", "documentsFolder", "invoke", "listen", "pickFolder", "readStore",
             "readStoreParts", "readStorePartsBytes"],
        )

    def test_unknown_request_is_rejected_with_a_plain_string(self):
        self.assertEqual(self.settle(f"{SHELL}.invoke('nope')"), ["rejected", "command nope not found", "string"])
        self.assertEqual(
            self.settle(f"{SHELL}.invoke('Get_Active_Window', {{a: 1}})"),
            ["rejected", "command Get_Active_Window not found", "string"],
        )

    def test_every_answer_finds_its_own_request(self):
        results = self.page.evaluate(
            f"""Promise.all(Array.from({{length: 60}}, (_, i) =>
                ({SETTLE})(i % 3 === 0 ? {SHELL}.documentsFolder() : {SHELL}.invoke('nope' + i))))"""
        )
        documents = self.session.home + "/Documents/"
        for i, result in enumerate(results):
            expected = ["resolved", documents] if i % 3 == 0 else ["rejected", f"command nope{i} not found", "string"]
            self.assertEqual(result, expected, i)

    def test_documents_folder_ends_with_a_separator(self):
        self.assertEqual(self.settle(f"{SHELL}.documentsFolder()"), ["resolved", self.session.home + "/Documents/"])

    def test_create_folder_is_always_refused(self):
        for path in [self.session.home + "/Documents/Ostrev_Backups", "/tmp/x"]:
            outcome = self.settle(f"{SHELL}.createFolder({path!r})")
            self.assertEqual(outcome[0], "rejected")
            self.assertEqual(outcome[2], "string")
            self.assertFalse(os.path.exists(path))

    def test_host_events_reach_a_hidden_window(self):
        page, host = self.page, self.host
        page.evaluate(
            f"""(async () => {{
                window.__got = [];
                window.__stopA = await {SHELL}.listen('probe', p => window.__got.push(['a', p]));
                await {SHELL}.listen('probe', p => window.__got.push(['b', p]));
                await {SHELL}.listen('other', p => window.__got.push(['other', p]));
            }})()"""
        )
        host.control("hide")
        try:
            page.wait_for("document.visibilityState === 'hidden'", what="the page to be hidden")
            self.assertFalse(host.control("visible")["visible"])
            host.control("emit", name="probe", payload={"n": 1, "text": "zażółć"})
            host.control("emit", name="toggle-tracking", payload=None)
            got = page.wait_for("window.__got.length >= 2 && window.__got")
            self.assertEqual(sorted(map(tuple, got)), [("a", {"n": 1, "text": "zażółć"}), ("b", {"n": 1, "text": "zażółć"})])

            page.evaluate("window.__stopA()")
            host.control("emit", name="probe", payload=None)
            page.wait_for("window.__got.length >= 3")
            time.sleep(0.3)
            self.assertEqual(page.evaluate("window.__got.slice(2)"), [["b", None]])

            # Timers keep their pace while hidden (the tracker polls every 2 s).
            ticks = page.evaluate(
                "new Promise(r => { let n = 0; const t = setInterval(() => n++, 100);"
                " setTimeout(() => { clearInterval(t); r(n); }, 2000); })"
            )
            self.assertGreaterEqual(ticks, 12, "a hidden page's timers are throttled")
        finally:
            host.control("show")
        page.wait_for("document.visibilityState === 'visible'")

    def test_folder_chooser_answers_null_on_cancel_and_the_path_on_choice(self):
        page, session, host = self.page, self.session, self.host
        main = host.window()

        def open_chooser():
            page.evaluate(f"window.__picked = ({SETTLE})({SHELL}.pickFolder()); 0")

            def dialog():
                ids = [w for w in session.windows(pid=host.pid) if w != main]
                return ids[0] if len(ids) == 1 else None

            return hostlib.wait_until(dialog, hostlib.DEFAULT_TIMEOUT, 0.2, "the folder chooser")

        chooser = open_chooser()
        # The page is answered while the chooser is open.
        self.assertEqual(self.settle(f"{SHELL}.invoke('nope')")[1], "command nope not found")
        self.assertEqual(self.settle(f"{SHELL}.pickFolder()"), ["rejected", "a folder chooser is already open", "string"])
        session.run(["xdotool", "windowactivate", "--sync", str(chooser), "key", "--clearmodifiers", "Escape"])
        self.assertEqual(page.evaluate("window.__picked"), ["resolved", None])

        target = os.path.join(session.home, "Documents", "Kopie zapasowe")
        os.makedirs(target)
        chooser = open_chooser()
        session.run(["xdotool", "windowactivate", "--sync", str(chooser)])
        session.run(["xdotool", "key", "--clearmodifiers", "ctrl+a"])
        session.run(["xdotool", "type", "--delay", "5", target])
        session.run(["xdotool", "key", "--clearmodifiers", "Return"])
        self.assertEqual(page.evaluate("window.__picked"), ["resolved", target])


if __name__ == "__main__":
    unittest.main()
