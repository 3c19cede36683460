import { describe, expect, it } from 'vitest';
import { alignIdleAnimations, alignToTimeline } from './align-animations';

function animation(animationName: string | undefined, startTime: number | null) {
  return { animationName, startTime } as { animationName?: string; startTime: number | null };
}

describe('alignToTimeline', () => {
  it('puts only the endless pings and pulses on the timeline zero', () => {
    const list = [
      animation('ping', 1234.5),
      animation('pulse', 87),
      animation('pulse', 0),
      animation('spin', 500),
      animation(undefined, 300), // a script's own animation, not a stylesheet's
      animation('ping', null), // not started yet
    ];
    expect(alignToTimeline(list)).toBe(3);
    expect(list.map((a) => a.startTime)).toEqual([0, 0, 0, 500, 300, 0]);
  });
});

describe('alignIdleAnimations', () => {
  function fakeDocument(animations: ReturnType<typeof animation>[]) {
    const target = new EventTarget();
    return Object.assign(target, { getAnimations: () => animations }) as unknown as Document;
  }
  const start = (doc: Document, name: string) =>
    doc.dispatchEvent(Object.assign(new Event('animationstart'), { animationName: name }));

  it('aligns when an endless animation starts, until stopped', () => {
    const list = [animation('ping', 40)];
    const doc = fakeDocument(list);
    const stop = alignIdleAnimations(doc);
    start(doc, 'spin');
    expect(list[0].startTime).toBe(40);
    start(doc, 'ping');
    expect(list[0].startTime).toBe(0);
    stop();
    list.push(animation('pulse', 70));
    start(doc, 'pulse');
    expect(list[1].startTime).toBe(70);
  });

  it("aligns the animations of the element that started, not every one of the document's", () => {
    const others = [animation('pulse', 90)];
    const own = [animation('pulse', 15)];
    const doc = fakeDocument(others);
    const element = Object.assign(new EventTarget(), { getAnimations: () => own });
    const stop = alignIdleAnimations(doc);
    // The event as the document sees it, targeted at the element.
    const event = Object.assign(new Event('animationstart'), { animationName: 'pulse' });
    Object.defineProperty(event, 'target', { value: element });
    doc.dispatchEvent(event);
    expect(own[0].startTime).toBe(0);
    expect(others[0].startTime).toBe(90);
    stop();
  });

  it('does nothing where the document has no animation interface', () => {
    expect(() => alignIdleAnimations(new EventTarget() as unknown as Document)()).not.toThrow();
  });
});
