"""The shipped sound loops in the real web view: served from the embedded
assets and played, looping, by an audio element; a recording that is not
shipped fails to start instead of playing something else, and the mixer says
so on its tile and card."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import hostlib  # noqa: E402
from store_fixtures import returning_user  # noqa: E402

PLAY = """
(async () => {
  const a = new Audio(%r);
  a.loop = true;
  a.volume = 0.5;
  try {
    await a.play();
  } catch (e) {
    return { failed: String(e && e.name) };
  }
  const t0 = Date.now();
  while (a.currentTime < 0.3 && Date.now() - t0 < 30000) await new Promise(r => setTimeout(r, 50));
  const result = { currentTime: a.currentTime, duration: a.duration, paused: a.paused, loop: a.loop };
  a.pause();
  return result;
})()
"""



class AmbientSoundsTest(unittest.TestCase):
    def test_shipped_loops_play_and_a_missing_recording_fails(self):
        with hostlib.Session() as session:
            host = session.start_host()
            page = host.page()
            for path, seconds in [("/public/sounds/noise/white-noise.wav", 262144 / 22050),
                                  ("/public/sounds/binaural/binaural-alpha.wav", 10)]:
                with self.subTest(path=path):
                    played = page.evaluate(PLAY % path, timeout=60)
                    self.assertNotIn("failed", played, played)
                    self.assertGreaterEqual(played["currentTime"], 0.3, played)
                    self.assertAlmostEqual(played["duration"], seconds, places=2)
                    self.assertEqual((played["paused"], played["loop"]), (False, True))
            # Unknown paths get the start document, which no audio element can play.
            missing = page.evaluate(PLAY % "/public/sounds/nature/river.mp3", timeout=60)
            self.assertEqual(missing, {"failed": "NotSupportedError"})

            # In the mixer: the missing recording is told as such, the shipped noise plays.
            returning_user(page)
            page.evaluate("document.querySelector('[title=\"Dźwięki Skupienia\"]').click(); 0")
            page.wait_for("!!document.querySelector('[data-testid=ambient-mixer]')", what="the mixer")
            tile = "document.querySelector('[role=tabpanel] [data-sound=%s]')"
            page.evaluate(f"{tile % 'river'}.click(); 0")
            page.wait_for(f"{tile % 'river'}.dataset.state === 'unavailable'", what="the river tile")
            card = page.evaluate("document.querySelector('[data-testid=active-sounds] [data-sound=river]').innerText")
            self.assertEqual(card.split(), ["River", "Nagranie", "niedostępne"])
            page.evaluate("[...document.querySelectorAll('[role=tab]')].find(t => t.textContent === 'Szum').click(); 0")
            page.evaluate(f"{tile % 'white-noise'}.click(); 0")
            page.wait_for("document.querySelector('audio[data-sound=\"white-noise\"]')?.currentTime > 0.3",
                          what="the noise to play")
            self.assertEqual(page.evaluate(f"{tile % 'white-noise'}.dataset.state"), "on")
            self.assertEqual(page.errors, [])
            self.assertEqual(host.stop(), 0, host.output())


if __name__ == "__main__":
    unittest.main()
