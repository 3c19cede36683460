// The endless animations (ping, pulse) as held frames on one shared 100 ms
// grid. The web engine keeps drawing at the display's rate while an animation
// interpolates, and on a machine without a graphics card every drawn frame is
// composited by the processor, so a smooth ping costs more than the rest of the
// window together. Held frames change the picture five times a second (the
// ping's ring still shows three sizes as it grows and fades), and since every
// endless animation starts on the same grid (see align-animations.ts) they
// change it together. The curves stay the ones of the original eased
// animations, sampled.

/** Frames per second of the endless animations. */
export const IDLE_FPS = 5;

type Keyframes = Record<string, Record<string, string>>;

/** CSS cubic-bezier(x1, y1, x2, y2) as a function of progress, by bisection on x. */
export function cubicBezier(x1: number, y1: number, x2: number, y2: number) {
  const at = (a: number, b: number, t: number) =>
    3 * a * t * (1 - t) * (1 - t) + 3 * b * t * t * (1 - t) + t * t * t;
  return (x: number): number => {
    if (x <= 0) return 0;
    if (x >= 1) return 1;
    let lo = 0;
    let hi = 1;
    for (let i = 0; i < 40; i++) {
      const mid = (lo + hi) / 2;
      if (at(x1, x2, mid) < x) lo = mid;
      else hi = mid;
    }
    return at(y1, y2, (lo + hi) / 2);
  };
}

const round = (v: number) => Number(v.toFixed(3));
const percent = (i: number, frames: number) => `${round((i / frames) * 100)}%`;

/**
 * Ping: grows to twice its size while fading out over the first three
 * quarters of a second, then stays gone; it starts from the 75 % opacity its
 * dots carry.
 */
export function pingKeyframes(fps = IDLE_FPS, from = 0.75): Keyframes {
  const ease = cubicBezier(0, 0, 0.2, 1);
  const frames: Keyframes = {};
  for (let i = 0; i < fps; i++) {
    const t = i / fps;
    const p = t < 0.75 ? ease(t / 0.75) : 1;
    frames[percent(i, fps)] = {
      transform: `scale(${round(1 + p)})`,
      opacity: String(round(from * (1 - p))),
    };
  }
  frames['100%'] = { transform: 'scale(2)', opacity: '0' };
  return frames;
}

/** Pulse: down to half opacity at the middle of two seconds and back. */
export function pulseKeyframes(fps = IDLE_FPS): Keyframes {
  const ease = cubicBezier(0.4, 0, 0.6, 1);
  const count = 2 * fps;
  const frames: Keyframes = {};
  for (let i = 0; i < count; i++) {
    const t = i / count;
    const half = t < 0.5 ? t / 0.5 : (1 - t) / 0.5;
    frames[percent(i, count)] = { opacity: String(round(1 - 0.5 * ease(half))) };
  }
  frames['100%'] = { opacity: '1' };
  return frames;
}

/** Every keyframe is held until the next: the picture changes only on the grid. */
export const IDLE_ANIMATIONS = {
  ping: 'ping 1s step-end infinite',
  pulse: 'pulse 2s step-end infinite',
} as const;
