// The sound loops the program ships: three noise colours and five binaural
// tones. Both kinds are built to be exactly periodic over the file, so the
// player's looping joins the end to the start without a click.
import { encodeWav, type PcmSound } from './wav';

export const SAMPLE_RATE = 22_050;
/** A power of two for the FFT: about 11.9 s of noise before it repeats. */
const NOISE_FRAMES = 1 << 18;
/** Whole seconds, so tones of whole hertz complete whole cycles. */
const TONE_SECONDS = 10;
const CARRIER_HZ = 200;
const TONE_LEVEL = 0.25;
const NOISE_RMS = 0.12;
/** Below this the coloured noises fall off instead of rising without end. */
const LOW_CUT_HZ = 20;

export type NoiseColour = 'white' | 'pink' | 'brown';

/** Beat frequency (the difference between the ears) per binaural sound. */
export const BINAURAL_BEATS: Record<string, number> = {
  'binaural-delta': 2,
  'binaural-theta': 6,
  'binaural-alpha': 10,
  'binaural-beta': 20,
  'binaural-gamma': 40,
};

export interface SoundFile {
  /** Path under the page's root, without a leading slash. */
  path: string;
  bytes: Uint8Array;
}

export function soundLoopFiles(): SoundFile[] {
  const noise = (['white', 'pink', 'brown'] as const).map((colour, i) => ({
    path: `public/sounds/noise/${colour}-noise.wav`,
    bytes: encodeWav(noiseLoop(colour, NOISE_FRAMES, 0x5eed + i)),
  }));
  const tones = Object.entries(BINAURAL_BEATS).map(([id, beat]) => ({
    path: `public/sounds/binaural/${id}.wav`,
    bytes: encodeWav(binauralLoop(beat, TONE_SECONDS)),
  }));
  return [...noise, ...tones];
}

/** Left ear the carrier, right ear the carrier plus the beat. */
export function binauralLoop(beatHz: number, seconds: number): PcmSound {
  const frames = SAMPLE_RATE * seconds;
  const tone = (hz: number) => {
    const out = new Float32Array(frames);
    for (let i = 0; i < frames; i++) {
      out[i] = TONE_LEVEL * Math.sin((2 * Math.PI * hz * i) / SAMPLE_RATE);
    }
    return out;
  };
  return { sampleRate: SAMPLE_RATE, channels: [tone(CARRIER_HZ), tone(CARRIER_HZ + beatHz)] };
}

/**
 * Noise shaped in the frequency domain over the whole loop, which makes it
 * circular: the sample after the last is the first. (Filtering in time, as a
 * random walk does for brown noise, would leave a step at the join.)
 */
export function noiseLoop(colour: NoiseColour, frames: number, seed: number): PcmSound {
  const random = mulberry32(seed);
  const re = new Float64Array(frames);
  const im = new Float64Array(frames);
  for (let i = 0; i < frames; i++) re[i] = gaussian(random);
  fft(re, im, false);
  for (let k = 0; k < frames; k++) {
    const bin = Math.min(k, frames - k);
    const w = bin === 0 ? 0 : colourWeight(colour, (bin * SAMPLE_RATE) / frames);
    re[k]! *= w;
    im[k]! *= w;
  }
  fft(re, im, true);
  let sum = 0;
  for (let i = 0; i < frames; i++) sum += re[i]! * re[i]!;
  const scale = NOISE_RMS / Math.sqrt(sum / frames);
  const out = new Float32Array(frames);
  for (let i = 0; i < frames; i++) out[i] = re[i]! * scale;
  return { sampleRate: SAMPLE_RATE, channels: [out] };
}

/** Amplitude weight: flat, 1/√f (power falls 3 dB an octave) or 1/f (6 dB). */
function colourWeight(colour: NoiseColour, hz: number): number {
  if (colour === 'white') return 1;
  const power = colour === 'pink' ? 0.5 : 1;
  if (hz >= LOW_CUT_HZ) return Math.pow(hz, -power);
  return Math.pow(LOW_CUT_HZ, -power) * (hz / LOW_CUT_HZ);
}

/** In place, radix 2; the inverse divides by the length. */
export function fft(re: Float64Array, im: Float64Array, inverse: boolean): void {
  const n = re.length;
  for (let i = 1, j = 0; i < n; i++) {
    let bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) {
      [re[i], re[j]] = [re[j]!, re[i]!];
      [im[i], im[j]] = [im[j]!, im[i]!];
    }
  }
  for (let len = 2; len <= n; len <<= 1) {
    const angle = ((inverse ? 2 : -2) * Math.PI) / len;
    const wr = Math.cos(angle);
    const wi = Math.sin(angle);
    for (let start = 0; start < n; start += len) {
      let cr = 1;
      let ci = 0;
      for (let k = 0; k < len / 2; k++) {
        const a = start + k;
        const b = a + len / 2;
        const tr = re[b]! * cr - im[b]! * ci;
        const ti = re[b]! * ci + im[b]! * cr;
        re[b] = re[a]! - tr;
        im[b] = im[a]! - ti;
        re[a]! += tr;
        im[a]! += ti;
        const next = cr * wr - ci * wi;
        ci = cr * wi + ci * wr;
        cr = next;
      }
    }
  }
  if (inverse) {
    for (let i = 0; i < n; i++) {
      re[i]! /= n;
      im[i]! /= n;
    }
  }
}

/** A small seeded generator, so every build writes the same bytes. */
function mulberry32(seed: number): () => number {
  let a = seed >>> 0;
  return () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

function gaussian(random: () => number): number {
  const u = 1 - random();
  return Math.sqrt(-2 * Math.log(u)) * Math.cos(2 * Math.PI * random());
}
