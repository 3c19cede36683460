import { afterEach, describe, expect, it, vi } from 'vitest';
import { INACTIVE_CLASS, pauseWhenInactive } from './pause-when-inactive';

describe('pauseWhenInactive', () => {
  const root = document.documentElement;
  let stop = () => {};
  afterEach(() => {
    stop();
    vi.restoreAllMocks();
  });

  it('follows the window focus the engine reports, from the start on, until stopped', () => {
    const focused = vi.spyOn(document, 'hasFocus').mockReturnValue(false);
    stop = pauseWhenInactive();
    expect(root.classList.contains(INACTIVE_CLASS)).toBe(true);

    focused.mockReturnValue(true);
    window.dispatchEvent(new Event('focus'));
    expect(root.classList.contains(INACTIVE_CLASS)).toBe(false);

    // A blur that leaves focus inside the page (a frame of its own) is no deactivation.
    window.dispatchEvent(new Event('blur'));
    expect(root.classList.contains(INACTIVE_CLASS)).toBe(false);

    focused.mockReturnValue(false);
    window.dispatchEvent(new Event('blur'));
    expect(root.classList.contains(INACTIVE_CLASS)).toBe(true);

    stop();
    expect(root.classList.contains(INACTIVE_CLASS)).toBe(false);
    window.dispatchEvent(new Event('blur'));
    expect(root.classList.contains(INACTIVE_CLASS)).toBe(false);
  });
});
