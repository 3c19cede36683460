// Stand-in media playback for jsdom, which loads and plays nothing: each
// element keeps its own paused flag and position, and `play()` resolves, or
// rejects for sources the test marks as failing.
import { vi } from 'vitest';

interface MediaState {
  paused: boolean;
  currentTime: number;
}

export interface FakeMedia {
  /** Elements' sources whose start is refused, as for a file that cannot be fetched. */
  failing: Set<string>;
  /** Every `play()` call, by the element's `src` attribute. */
  playCalls: string[];
  /** Starts the element's playback position moving, as if it had played a while. */
  advance(element: HTMLMediaElement, seconds: number): void;
  restore(): void;
}

export function installFakeMedia(): FakeMedia {
  const states = new WeakMap<HTMLMediaElement, MediaState>();
  const stateOf = (el: HTMLMediaElement) => {
    let s = states.get(el);
    if (!s) states.set(el, (s = { paused: true, currentTime: 0 }));
    return s;
  };
  const failing = new Set<string>();
  const playCalls: string[] = [];
  const proto = HTMLMediaElement.prototype;
  const spies = [
    vi.spyOn(proto, 'paused', 'get').mockImplementation(function (this: HTMLMediaElement) {
      return stateOf(this).paused;
    }),
    vi.spyOn(proto, 'currentTime', 'get').mockImplementation(function (this: HTMLMediaElement) {
      return stateOf(this).currentTime;
    }),
    vi.spyOn(proto, 'currentTime', 'set').mockImplementation(function (
      this: HTMLMediaElement,
      t: number,
    ) {
      stateOf(this).currentTime = t;
    }),
    vi.spyOn(proto, 'play').mockImplementation(function (this: HTMLMediaElement) {
      const src = this.getAttribute('src') ?? '';
      playCalls.push(src);
      const state = stateOf(this);
      state.paused = false;
      if (!failing.has(src)) return Promise.resolve();
      // As in browsers, the element reads as playing until the start is refused.
      return Promise.resolve().then(() => {
        state.paused = true;
        throw new DOMException('no supported source', 'NotSupportedError');
      });
    }),
    vi.spyOn(proto, 'pause').mockImplementation(function (this: HTMLMediaElement) {
      stateOf(this).paused = true;
    }),
  ];
  return {
    failing,
    playCalls,
    advance: (el, seconds) => {
      stateOf(el).currentTime += seconds;
    },
    restore: () => spies.forEach((s) => s.mockRestore()),
  };
}
