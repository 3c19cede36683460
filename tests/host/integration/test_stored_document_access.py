"""The stored document (every record, as text) reaches the program's own page
only: a navigation of the window or of a frame to its address shows nothing
of it, nor does any other kind of load, and frames of an opaque origin are
refused; the page itself still reads it and boots with its history."""

import json
import os
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import hostlib  # noqa: E402
from store_fixtures import click_text, document, returning_user, seed_store  # noqa: E402

MARKER = "Rekord-tajny-7Q"
ADDRESS = "ostrev://app/.ostrev/stored-document"
PROJECT = {"id": "p_1", "name": MARKER, "client": "", "clientId": "",
           "color": "bg-zinc-900 dark:bg-zinc-100", "phases": [], "billingType": "hourly",
           "status": "active", "keywords": []}

# Each loads the address in a frame of its own kind and answers whether the
# marker could be seen there: a same-origin frame's text, or what a script
# of an opaque origin got from reading it.
FRAME = """(kind) => new Promise((resolve) => {
  const frame = document.createElement('iframe');
  const url = %(address)s + '?frame=' + kind;
  const done = (seen) => { frame.remove(); resolve(seen); };
  if (kind === 'navigated') {
    // A refused navigation may never load; what the frame holds then counts.
    const look = () => {
      let text = '';
      try { text = frame.contentDocument ? frame.contentDocument.documentElement.outerHTML : ''; }
      catch (e) { text = ''; }
      done(text.includes(%(marker)s));
    };
    frame.onload = () => setTimeout(look, 200);
    setTimeout(look, 3000);
    frame.src = url;
  } else {
    // A script in a sandboxed frame (opaque origin), there or in an
    // about:blank frame of its own, which shares that origin.
    setTimeout(() => done('no answer'), 5000);
    window.addEventListener('message', function got(event) {
      if (event.source !== frame.contentWindow) return;
      window.removeEventListener('message', got);
      done(event.data);
    });
    frame.sandbox = 'allow-scripts';
    frame.srcdoc = '<script>' +
      'let w = window;' +
      (kind === 'blank' ? 'const f = document.createElement("iframe"); document.documentElement.appendChild(f); w = f.contentWindow;' : '') +
      'const read = async () => { try { const x = new w.XMLHttpRequest(); x.open("GET", ' +
      JSON.stringify(url) + ', false); x.send(); if (x.responseText.includes(' + JSON.stringify(%(marker)s) +
      ')) return true; } catch (e) {} try { const r = await w.fetch(' + JSON.stringify(url) +
      '); return (await r.text()).includes(' + JSON.stringify(%(marker)s) + '); } catch (e) { return false; } };' +
      'read().then((seen) => parent.postMessage(seen, "*"));' +
      '</scr' + 'ipt>';
  }
  document.body.appendChild(frame);
})""" % {"address": json.dumps(ADDRESS), "marker": json.dumps(MARKER)}

# Loads that are not reads: as an image, a script, a style sheet, an object.
SUBRESOURCES = """new Promise((resolve) => {
  const url = %(address)s;
  const seen = [];
  const image = new Image(); image.src = url + '?image';
  const script = document.createElement('script'); script.src = url + '?script';
  const style = document.createElement('link'); style.rel = 'stylesheet'; style.href = url + '?style';
  const object = document.createElement('object'); object.data = url + '?object'; object.type = 'text/plain';
  document.body.append(script, style, object);
  setTimeout(() => {
    let text = '';
    try { text = object.contentDocument ? object.contentDocument.documentElement.outerHTML : ''; } catch (e) {}
    const rules = [...document.styleSheets].filter((s) => s.href && s.href.includes('?style'))
      .map((s) => { try { return [...s.cssRules].map((r) => r.cssText).join(''); } catch (e) { return ''; } }).join('');
    resolve({ image: image.naturalWidth > 0, object: text.includes(%(marker)s), style: rules.includes(%(marker)s) });
    script.remove(); style.remove(); object.remove();
  }, 1500);
})""" % {"address": json.dumps(ADDRESS), "marker": json.dumps(MARKER)}


class StoredDocumentAccessTest(unittest.TestCase):

    def test_only_the_programs_own_reads_get_the_records(self):
        with hostlib.Session() as session:
            seed_store(session.home, [("document", 0, document(projects=[PROJECT]))])
            host = session.start_host()
            page = host.page()
            returning_user(page)

            # The window navigates itself there, by a link and by location.
            for how in ("link", "location"):
                page.evaluate(
                    "(() => { const a = document.createElement('a'); a.href = %s; document.body.append(a);"
                    " if (%s) a.click(); else location.href = a.href; a.remove(); return 0; })()"
                    % (json.dumps(ADDRESS + "?" + how), "true" if how == "link" else "false"))
                time.sleep(1.5)
                page = host.page()
                self.assertEqual(page.url(), "ostrev://app/index.html", how)
                self.assertNotIn(MARKER, page.evaluate("document.documentElement.outerHTML"), how)

            frames = {kind: page.evaluate("(%s)(%s)" % (FRAME, json.dumps(kind)), timeout=30)
                      for kind in ("navigated", "sandboxed", "blank")}
            self.assertEqual(frames, {"navigated": False, "sandboxed": False, "blank": False})
            self.assertEqual(page.evaluate(SUBRESOURCES),
                             {"image": False, "object": False, "style": False})

            # The page's own reads, and its start with the records.
            read = page.evaluate("window.__OSTREV_SHELL__.readStore()")
            self.assertIn(MARKER, json.dumps(read, ensure_ascii=False))
            parts = page.evaluate("window.__OSTREV_SHELL__.readStoreParts('document')")
            self.assertIn(MARKER, json.dumps(parts, ensure_ascii=False))
            page.reload()
            page.wait_for("!!document.querySelector('[data-testid=theme-toggle]')", what="the main layout")
            self.assertTrue(click_text(page, "Projekty"))
            page.wait_for("document.body.innerText.includes(%s)" % json.dumps(MARKER),
                          what="the stored project in the projects view")
            page.evaluate("new Promise((r) => setTimeout(r, 1000))")  # the view's fade-in
            session.screenshot(hostlib.artifact_path("stored-document-access.png"))
            self.assertEqual(page.errors, [])
            self.assertEqual(host.stop(), 0, host.output())


if __name__ == "__main__":
    unittest.main()
