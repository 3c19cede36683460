// Plays the chosen mix: one looping audio element per active sound, in
// catalogue order. It draws nothing and lives as long as the main layout; a
// file that cannot be played is reported to the mixer through its mark.
import { useEffect, useRef } from 'react';
import { useAppStore } from '../../store/app-store';
import { logPlayFailure, syncAudio, type MixElement } from './audio-sync';
import { activeSounds } from './catalogue';
import {
  isUnplayableFile,
  keepMarksOf,
  markUnavailable,
  unavailableSounds,
} from './sound-availability';

export function AmbientPlayer() {
  const active = useAppStore((s) => s.activeAmbientSounds);
  const elements = useRef(new Map<string, MixElement>());

  useEffect(() => {
    keepMarksOf(active);
    syncAudio(elements.current, active, logPlayFailure, unavailableSounds());
  }, [active]);

  return (
    <div data-testid="ambient-player" className="hidden">
      {activeSounds(active).map((sound) => (
        <audio
          key={sound.id}
          data-sound={sound.id}
          src={sound.url}
          loop
          autoPlay
          onError={(e) => {
            if (isUnplayableFile(e.currentTarget.error)) markUnavailable(sound.id);
          }}
          ref={(el) => {
            if (el) elements.current.set(sound.id, el);
          }}
        />
      ))}
    </div>
  );
}
