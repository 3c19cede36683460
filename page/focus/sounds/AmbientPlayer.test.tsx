import { act, render } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { appStore } from '../../store/app-store';
import { installFakeMedia, type FakeMedia } from '../../testing/fake-media';
import { resetAppStore } from '../../testing/store-reset';
import { AmbientPlayer } from './AmbientPlayer';
import { resetUnavailableSounds, unavailableSounds } from './sound-availability';

let media: FakeMedia;
let consoleError: ReturnType<typeof vi.spyOn>;

beforeEach(() => {
  resetAppStore();
  resetUnavailableSounds();
  media = installFakeMedia();
  consoleError = vi.spyOn(console, 'error').mockImplementation(() => {});
});

afterEach(() => {
  media.restore();
  consoleError.mockRestore();
});

const audios = () => [...document.querySelectorAll('audio')];
const audioOf = (id: string) =>
  document.querySelector<HTMLAudioElement>(`audio[data-sound="${id}"]`)!;
const toggle = (id: string) => act(() => appStore.getState().toggleAmbientSound(id));
const setVolume = (id: string, v: number) =>
  act(() => appStore.getState().setAmbientSoundVolume(id, v));
/** Lets rejected starts reach their handlers. */
const settle = () => act(async () => {});

describe('AmbientPlayer', () => {
  it('holds one looping element per active sound, in catalogue order', () => {
    render(<AmbientPlayer />);
    expect(audios()).toHaveLength(0);
    toggle('white-noise');
    toggle('birds');
    toggle('rain-on-tent');
    expect(audios().map((a) => a.dataset.sound)).toEqual(['birds', 'white-noise', 'rain-on-tent']);
    const noise = audioOf('white-noise');
    expect(noise.getAttribute('src')).toBe('/public/sounds/noise/white-noise.wav');
    expect(noise.loop).toBe(true);
    expect(noise.autoplay).toBe(true);
    expect(noise.volume).toBe(0.5);
    expect(noise.paused).toBe(false);
  });

  it('changes the volume without starting the sound again', async () => {
    render(<AmbientPlayer />);
    toggle('white-noise');
    const noise = audioOf('white-noise');
    media.advance(noise, 3);
    setVolume('white-noise', 80);
    setVolume('white-noise', 1);
    await settle();
    expect(audioOf('white-noise')).toBe(noise);
    expect(noise.volume).toBe(0.01);
    expect(noise.currentTime).toBe(3);
    expect(media.playCalls).toEqual(['/public/sounds/noise/white-noise.wav']);
  });

  it('pauses and rewinds a removed sound, and a re-added one gets a fresh element at 0.5', () => {
    render(<AmbientPlayer />);
    toggle('white-noise');
    toggle('brown-noise');
    const noise = audioOf('white-noise');
    media.advance(noise, 7);
    setVolume('white-noise', 90);
    toggle('white-noise');
    expect(noise.paused).toBe(true);
    expect(noise.currentTime).toBe(0);
    expect(audios().map((a) => a.dataset.sound)).toEqual(['brown-noise']);
    expect(audioOf('brown-noise').paused).toBe(false);
    toggle('white-noise');
    expect(audioOf('white-noise')).not.toBe(noise);
    expect(audioOf('white-noise').volume).toBe(0.5);
  });

  it('logs a refused start, keeps the sound silent in the mix and retries on the next change', async () => {
    media.failing.add('/public/sounds/nature/river.mp3');
    render(<AmbientPlayer />);
    toggle('river');
    await settle();
    expect(consoleError).toHaveBeenCalledWith('Audio play failed', expect.any(DOMException));
    expect(audioOf('river').paused).toBe(true);
    expect(appStore.getState().activeAmbientSounds).toEqual({ river: 50 });
    expect(media.playCalls).toEqual(['/public/sounds/nature/river.mp3']);

    // Nothing tries again by itself; the next change of the mix does.
    await settle();
    expect(media.playCalls).toHaveLength(1);
    media.failing.clear();
    toggle('waves');
    await settle();
    expect(media.playCalls.filter((s) => s.endsWith('river.mp3'))).toHaveLength(2);
    expect(audioOf('river').paused).toBe(false);
    expect(consoleError).toHaveBeenCalledTimes(1);
  });

  it('marks a sound whose file is missing, no longer starts it, and forgets the mark once it leaves the mix', async () => {
    media.missing.add('/public/sounds/nature/river.mp3');
    render(<AmbientPlayer />);
    toggle('river');
    toggle('white-noise');
    await settle();
    expect([...unavailableSounds()]).toEqual(['river']);
    expect(appStore.getState().activeAmbientSounds).toEqual({ river: 50, 'white-noise': 50 });
    expect(audioOf('white-noise').paused).toBe(false);

    // Changes of the mix leave the missing file alone.
    setVolume('white-noise', 70);
    toggle('brown-noise');
    await settle();
    expect(media.playCalls.filter((s) => s.endsWith('river.mp3'))).toHaveLength(1);

    // Chosen again after removing it, the file is tried again.
    toggle('river');
    expect([...unavailableSounds()]).toEqual([]);
    media.missing.clear();
    toggle('river');
    await settle();
    expect(media.playCalls.filter((s) => s.endsWith('river.mp3'))).toHaveLength(2);
    expect(audioOf('river').paused).toBe(false);
    expect([...unavailableSounds()]).toEqual([]);
  });

  it.each([
    [1, false],
    [2, true],
    [3, true],
    [4, true],
  ])('a media error of code %i marks the file unplayable: %s', (code, marked) => {
    render(<AmbientPlayer />);
    toggle('birds');
    act(() => media.fail(audioOf('birds'), code));
    expect(unavailableSounds().has('birds')).toBe(marked);
  });
});
