"""Arguments the host cannot be sent, as a careless or hostile page passes
them: every call settles with a plain string that names the argument and the
cause, none throws at the caller, and the host goes on answering."""

import json
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import hostlib  # noqa: E402

SHELL = "window.__OSTREV_SHELL__"

# Each case is a function body that calls the shell and returns its promise.
CASES = {
    "bigint": ("return S.invoke('backup_data_to_path', {path: '/tmp/x.json', content: 10n})",
               ["`content`", "BigInt"]),
    "cyclic": ("const o = {}; o.self = o; return S.invoke('backup_data_to_path', {path: '/tmp/x.json', content: o})",
               ["`content`", "cyclic"]),
    "deep": ("let d = {}; const top = d; for (let i = 0; i < 100000; i++) { d.a = {}; d = d.a; }"
             " return S.invoke('backup_data_to_path', {path: '/tmp/x.json', content: top})",
             ["`content`", "nested too deeply"]),
    "throwing toString of the name": ("return S.invoke({toString() { throw new Error('boom'); }})",
                                      ["request name", "boom"]),
    "throwing toJSON": ("return S.invoke('backup_data_to_path', {path: {toJSON() { throw new Error('nie'); }}})",
                        ["`path`", "nie"]),
    "throwing getter": ("return S.invoke('backup_data_to_path', {get content() { throw 'getter'; }})",
                        ["`content`", "getter"]),
    "throwing toString of a folder": ("return S.createFolder({toString() { throw new Error('x'); }})",
                                      ["folder path", "cannot be read as text"]),
    "lone surrogate in content": ("return S.invoke('backup_data_to_path', {path: '/tmp/x.json', content: 'ab\\udc00'})",
                                  ["`content`", "lone UTF-16 surrogate", "U+DC00"]),
    "lone surrogate in path": ("return S.invoke('backup_data_to_path', {path: '/tmp/\\ud800.json', content: '{}'})",
                               ["`path`", "lone UTF-16 surrogate", "U+D800"]),
    "not an object": ("return S.invoke('backup_data_to_path', 'path')",
                      ["expected an object of named arguments", "a string"]),
}

RUN = """(async () => {
  const S = %s;
  const out = {};
  for (const [name, body] of Object.entries(%s)) {
    let call;
    try {
      call = new Function('S', body)(S);
    } catch (e) {
      out[name] = ['threw', String(e)];
      continue;
    }
    out[name] = await call.then(v => ['resolved', v], e => ['rejected', typeof e, e]);
  }
  return out;
})()"""


class BridgeArgumentsTest(unittest.TestCase):
    def test_bad_arguments_are_rejected_in_words_and_the_host_answers_on(self):
        with hostlib.Session() as session:
            host = session.start_host()
            page = host.page()
            bodies = {name: body for name, (body, _) in CASES.items()}
            results = page.evaluate(RUN % (SHELL, json.dumps(bodies)))
            for name, (_, parts) in CASES.items():
                with self.subTest(name):
                    outcome = results[name]
                    self.assertEqual(outcome[:2], ["rejected", "string"], outcome)
                    for part in parts:
                        self.assertIn(part, outcome[2])

            # Deep but sendable: the host reads it and answers with its own words.
            deep = page.evaluate(
                f"""(() => {{ let d = []; for (let i = 0; i < 1000; i++) d = [d];
                    return {SHELL}.invoke('backup_data_to_path', {{path: d, content: ''}})
                      .then(v => ['resolved', v], e => ['rejected', e]); }})()"""
            )
            self.assertEqual(deep[0], "rejected")
            self.assertIn("`path`", deep[1])
            self.assertIn("expected text, found an array", deep[1])

            # The host goes on answering, and a good request still works.
            target = os.path.join(session.home, "Documents", "Kopie zażółć", "Backup_2026-12-16.json")
            self.assertEqual(
                page.evaluate(
                    f"{SHELL}.invoke('backup_data_to_path', {{path: {target!r}, content: 'ok \\u{{1F600}}'}})"
                ),
                None,
            )
            with open(target, encoding="utf-8") as f:
                self.assertEqual(f.read(), "ok \U0001F600")
            self.assertEqual(
                page.evaluate(f"{SHELL}.invoke('nope').catch(e => e)"), "command nope not found"
            )
            self.assertEqual(page.errors, [])
            self.assertEqual(host.stop(), 0, host.output())


if __name__ == "__main__":
    unittest.main()
