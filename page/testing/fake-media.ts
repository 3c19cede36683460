// Stand-in media playback for jsdom, which loads and plays nothing: each
// element keeps its own paused flag and position, and `play()` resolves, or
// rejects for sources the test marks as failing or missing; a missing file
// also gives the element its media error and "error" event, as browsers do.
import { vi } from 'vitest';

interface MediaState {
  paused: boolean;
  currentTime: number;
  error: { code: number } | null;
}

export interface FakeMedia {
  /** Elements' sources whose start is refused, with no media error (as a blocked start). */
  failing: Set<string>;
  /** Sources whose file is not there: the start is refused and the element errs with code 4. */
  missing: Set<string>;
  /** Every `play()` call, by the element's `src` attribute. */
  playCalls: string[];
  /** The element's load fails with this media error code, and it says so with an "error" event. */
  fail(element: HTMLMediaElement, code: number): void;
  /** Starts the element's playback position moving, as if it had played a while. */
  advance(element: HTMLMediaElement, seconds: number): void;
  restore(): void;
}

export function installFakeMedia(): FakeMedia {
  const states = new WeakMap<HTMLMediaElement, MediaState>();
  const stateOf = (el: HTMLMediaElement) => {
    let s = states.get(el);
    if (!s) states.set(el, (s = { paused: true, currentTime: 0, error: null }));
    return s;
  };
  const failing = new Set<string>();
  const missing = new Set<string>();
  const playCalls: string[] = [];
  const proto = HTMLMediaElement.prototype;
  // jsdom's elements have no media error at all; ours have one once their file fails.
  const errorBefore = Object.getOwnPropertyDescriptor(proto, 'error');
  Object.defineProperty(proto, 'error', {
    configurable: true,
    get(this: HTMLMediaElement) {
      return stateOf(this).error;
    },
  });
  const fail = (el: HTMLMediaElement, code: number) => {
    stateOf(el).error = { code };
    el.dispatchEvent(new Event('error'));
  };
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
      if (missing.has(src)) {
        return Promise.resolve().then(() => {
          state.paused = true;
          fail(this, 4);
          throw new DOMException('no supported source', 'NotSupportedError');
        });
      }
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
    missing,
    playCalls,
    advance: (el, seconds) => {
      stateOf(el).currentTime += seconds;
    },
    fail,
    restore: () => {
      spies.forEach((s) => s.mockRestore());
      if (errorBefore) Object.defineProperty(proto, 'error', errorBefore);
      else delete (proto as { error?: unknown }).error;
    },
  };
}
