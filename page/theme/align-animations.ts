// Puts every endless animation on one clock: each starts at the document
// timeline's zero, so the held frames of all pings and pulses (and the ones
// mounted later) fall on the same moments and the engine draws once for all.
export const IDLE_ANIMATION_NAMES: ReadonlySet<string> = new Set(['ping', 'pulse']);

interface NamedAnimation {
  animationName?: string;
  startTime: number | null | CSSNumberish;
}

/** Aligns the given animations; returns how many it moved. */
export function alignToTimeline(animations: Iterable<NamedAnimation>): number {
  let moved = 0;
  for (const a of animations) {
    if (a.animationName === undefined || !IDLE_ANIMATION_NAMES.has(a.animationName)) continue;
    if (a.startTime === 0) continue;
    a.startTime = 0;
    moved++;
  }
  return moved;
}

interface Animated {
  getAnimations?: () => unknown[];
}

/**
 * Aligns each endless animation as it starts; returns the function that stops
 * doing so. Each start aligns the animations of the element it started on:
 * every endless animation announces its own start, and asking the whole
 * document at each one costs a view that mounts hundreds of pulses (the
 * work-quality calendar of a long day) a style pass and a walk over all of
 * them per pulse.
 */
export function alignIdleAnimations(doc: Document = document): () => void {
  if (typeof doc.getAnimations !== 'function') return () => {};
  const onStart = (e: AnimationEvent) => {
    if (!IDLE_ANIMATION_NAMES.has(e.animationName)) return;
    const target = e.target as Animated | null;
    if (typeof target?.getAnimations !== 'function') return;
    alignToTimeline(target.getAnimations() as NamedAnimation[]);
  };
  doc.addEventListener('animationstart', onStart);
  return () => doc.removeEventListener('animationstart', onStart);
}
