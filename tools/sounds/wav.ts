// 16-bit PCM WAV files: written for the generated sound loops and read back
// by their tests.

export interface PcmSound {
  sampleRate: number;
  /** One array per channel, samples from -1 to 1, all of one length. */
  channels: Float32Array[];
}

export interface WavInfo {
  format: number;
  channels: number;
  sampleRate: number;
  bitsPerSample: number;
  frames: number;
}

const HEADER_BYTES = 44;

export function encodeWav({ sampleRate, channels }: PcmSound): Uint8Array {
  const frames = channels[0]?.length ?? 0;
  const blockAlign = channels.length * 2;
  const dataBytes = frames * blockAlign;
  const out = new Uint8Array(HEADER_BYTES + dataBytes);
  const view = new DataView(out.buffer);
  const text = (at: number, s: string) => {
    for (let i = 0; i < s.length; i++) out[at + i] = s.charCodeAt(i);
  };
  text(0, 'RIFF');
  view.setUint32(4, 36 + dataBytes, true);
  text(8, 'WAVE');
  text(12, 'fmt ');
  view.setUint32(16, 16, true);
  view.setUint16(20, 1, true); // PCM
  view.setUint16(22, channels.length, true);
  view.setUint32(24, sampleRate, true);
  view.setUint32(28, sampleRate * blockAlign, true);
  view.setUint16(32, blockAlign, true);
  view.setUint16(34, 16, true);
  text(36, 'data');
  view.setUint32(40, dataBytes, true);
  let at = HEADER_BYTES;
  for (let f = 0; f < frames; f++) {
    for (const channel of channels) {
      const x = Math.max(-1, Math.min(1, channel[f]!));
      view.setInt16(at, Math.round(x * 32767), true);
      at += 2;
    }
  }
  return out;
}

/** The header of a canonical 44-byte-header PCM WAV file, or an error for anything else. */
export function readWavInfo(bytes: Uint8Array): WavInfo {
  const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
  const text = (at: number, n: number) => String.fromCharCode(...bytes.subarray(at, at + n));
  if (bytes.length < HEADER_BYTES || text(0, 4) !== 'RIFF' || text(8, 4) !== 'WAVE')
    throw new Error('not a WAV file');
  if (text(12, 4) !== 'fmt ' || text(36, 4) !== 'data') throw new Error('unexpected WAV layout');
  const channels = view.getUint16(22, true);
  const bitsPerSample = view.getUint16(34, true);
  const dataBytes = view.getUint32(40, true);
  if (HEADER_BYTES + dataBytes !== bytes.length) throw new Error('WAV data size mismatch');
  return {
    format: view.getUint16(20, true),
    channels,
    sampleRate: view.getUint32(24, true),
    bitsPerSample,
    frames: dataBytes / (channels * (bitsPerSample / 8)),
  };
}

/** The samples of one channel of a 16-bit file, from -1 to 1. */
export function readWavChannel(bytes: Uint8Array, channel: number): Float32Array {
  const info = readWavInfo(bytes);
  const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
  const out = new Float32Array(info.frames);
  for (let f = 0; f < info.frames; f++) {
    out[f] = view.getInt16(HEADER_BYTES + (f * info.channels + channel) * 2, true) / 32767;
  }
  return out;
}
