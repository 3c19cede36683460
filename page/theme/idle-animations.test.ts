import { describe, expect, it } from 'vitest';
import { cubicBezier, IDLE_FPS, pingKeyframes, pulseKeyframes } from './idle-animations';

const offsets = (frames: Record<string, unknown>) =>
  Object.keys(frames).map((k) => Number(k.replace('%', '')));

describe('cubicBezier', () => {
  it.each([
    // Reference values of the CSS easings, to three places.
    ['linear', [0, 0, 1, 1], 0.3, 0.3],
    ['ease-in-out', [0.42, 0, 0.58, 1], 0.5, 0.5],
    ['ease-out of the ping', [0, 0, 0.2, 1], 0.5, 0.839],
    ['ease', [0.25, 0.1, 0.25, 1], 0.25, 0.41],
  ] as const)('%s', (_name, [x1, y1, x2, y2], x, y) => {
    expect(cubicBezier(x1, y1, x2, y2)(x)).toBeCloseTo(y, 2);
  });

  it('holds its ends', () => {
    const ease = cubicBezier(0.4, 0, 0.6, 1);
    expect([ease(-1), ease(0), ease(1), ease(2)]).toEqual([0, 0, 1, 1]);
  });
});

describe('the held frames', () => {
  it('fall on one grid of 1/IDLE_FPS s for both animations, so they change the picture together', () => {
    // The ping lasts 1 s, the pulse 2 s: a frame of either sits on the grid.
    for (const offset of offsets(pingKeyframes()))
      expect(((offset / 100) * IDLE_FPS) % 1).toBeCloseTo(0);
    for (const offset of offsets(pulseKeyframes())) {
      expect(((offset / 100) * 2 * IDLE_FPS) % 1).toBeCloseTo(0);
    }
  });

  it('ping: starts as the dot, twice as large and gone from three quarters of a second on', () => {
    const frames = pingKeyframes();
    expect(frames['0%']).toEqual({ transform: 'scale(1)', opacity: '0.75' });
    const gone = offsets(frames).filter((o) => o >= 75);
    expect(gone.length).toBeGreaterThanOrEqual(2);
    for (const offset of gone) {
      expect(frames[`${offset}%`]).toEqual({ transform: 'scale(2)', opacity: '0' });
    }
    // The ring is seen growing: at least three sizes between the dot and gone.
    const visible = Object.values(frames).filter((f) => f.opacity !== '0');
    expect(visible.length).toBeGreaterThanOrEqual(4);
    const scales = Object.values(frames).map((f) => Number(/scale\((.*)\)/.exec(f.transform)![1]));
    const opacities = Object.values(frames).map((f) => Number(f.opacity));
    // Grows and fades monotonically, fastest at the start (an ease-out).
    scales.slice(1).forEach((s, i) => expect(s).toBeGreaterThanOrEqual(scales[i]));
    opacities.slice(1).forEach((o, i) => expect(o).toBeLessThanOrEqual(opacities[i]));
    expect(scales[1] - scales[0]).toBeGreaterThan(scales[3] - scales[2]);
  });

  it('pulse: full at the ends, half at the middle, symmetric', () => {
    const frames = pulseKeyframes();
    expect(frames['0%'].opacity).toBe('1');
    expect(frames['50%'].opacity).toBe('0.5');
    expect(frames['100%'].opacity).toBe('1');
    expect(frames['20%'].opacity).toBe(frames['80%'].opacity);
    expect(frames['40%'].opacity).toBe(frames['60%'].opacity);
    expect(Number(frames['40%'].opacity)).toBeLessThan(Number(frames['20%'].opacity));
  });
});
