// @vitest-environment node
import { beforeAll, describe, expect, it } from 'vitest';
import { ambientSounds } from '../../page/focus/sounds/catalogue';
import { BINAURAL_BEATS, SAMPLE_RATE, soundLoopFiles, type SoundFile } from './loops';
import { readWavChannel, readWavInfo } from './wav';

let files: SoundFile[];
beforeAll(() => {
  files = soundLoopFiles();
});
const NAMES = ['white-noise', 'pink-noise', 'brown-noise', ...Object.keys(BINAURAL_BEATS)];
const file = (name: string) => files.find((f) => f.path.endsWith(`/${name}.wav`))!;

function rms(x: Float32Array): number {
  let s = 0;
  for (const v of x) s += v * v;
  return Math.sqrt(s / x.length);
}

/** The step from the last sample back to the first, against the largest step inside. */
function joinStep(x: Float32Array): { join: number; largestInside: number } {
  let largestInside = 0;
  for (let i = 1; i < x.length; i++) largestInside = Math.max(largestInside, Math.abs(x[i]! - x[i - 1]!));
  return { join: Math.abs(x[0]! - x[x.length - 1]!), largestInside };
}

function signChanges(x: Float32Array): number {
  let n = 0;
  for (let i = 1; i < x.length; i++) if (x[i - 1]! < 0 !== x[i]! < 0) n++;
  return n;
}

describe('shipped sound loops', () => {
  it('are exactly the catalogue’s .wav sounds, at their addresses', () => {
    const wanted = ambientSounds.filter((s) => s.url.endsWith('.wav')).map((s) => s.url.slice(1));
    expect(files.map((f) => f.path).sort()).toEqual(wanted.sort());
  });

  it.each(NAMES.map((name): [string, number] => [name, name.endsWith('-noise') ? 1 : 2]))('%s is 16-bit PCM, %i channel(s), a loop of 5 to 15 s', (name, channels) => {
    const info = readWavInfo(file(name).bytes);
    expect(info).toMatchObject({ format: 1, channels, sampleRate: SAMPLE_RATE, bitsPerSample: 16 });
    const seconds = info.frames / info.sampleRate;
    expect(seconds).toBeGreaterThanOrEqual(5);
    expect(seconds).toBeLessThanOrEqual(15);
  });

  it.each(NAMES)('%s joins its end to its start without a click', (name) => {
    const bytes = file(name).bytes;
    for (let c = 0; c < readWavInfo(bytes).channels; c++) {
      const x = readWavChannel(bytes, c);
      const { join, largestInside } = joinStep(x);
      expect(join).toBeLessThanOrEqual(largestInside);
      expect(rms(x)).toBeGreaterThan(0.05);
    }
  });

  it.each(Object.entries(BINAURAL_BEATS))('%s beats at %i Hz between the ears', (id, beat) => {
    const bytes = file(id).bytes;
    const seconds = readWavInfo(bytes).frames / SAMPLE_RATE;
    const hz = (c: number) => signChanges(readWavChannel(bytes, c)) / (2 * seconds);
    expect(hz(0)).toBeCloseTo(200, 0);
    expect(hz(1) - hz(0)).toBeCloseTo(beat, 0);
  });

  it('colours the noise: ever less high-frequency energy from white to pink to brown', () => {
    const roughness = (name: string) => {
      const x = readWavChannel(file(name).bytes, 0);
      const d = new Float32Array(x.length - 1);
      for (let i = 1; i < x.length; i++) d[i - 1] = x[i]! - x[i - 1]!;
      return rms(d) / rms(x);
    };
    const [white, pink, brown] = ['white-noise', 'pink-noise', 'brown-noise'].map(roughness);
    expect(white).toBeGreaterThan(1.3);
    expect(pink).toBeLessThan(white! / 2);
    expect(brown).toBeLessThan(pink! / 2);
  });

  it('are the same bytes at every build', () => {
    const again = soundLoopFiles();
    again.forEach((f, i) => expect(Buffer.from(f.bytes).equals(files[i]!.bytes)).toBe(true));
  });

});

