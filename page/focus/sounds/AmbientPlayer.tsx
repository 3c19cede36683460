// Plays the chosen mix: one looping audio element per active sound, in
// catalogue order. It draws nothing and lives as long as the main layout.
import { useEffect, useRef } from 'react';
import { useAppStore } from '../../store/app-store';
import { syncAudio, type MixElement } from './audio-sync';
import { activeSounds } from './catalogue';

export function AmbientPlayer() {
  const active = useAppStore((s) => s.activeAmbientSounds);
  const elements = useRef(new Map<string, MixElement>());

  useEffect(() => {
    syncAudio(elements.current, active);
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
          ref={(el) => {
            if (el) elements.current.set(sound.id, el);
          }}
        />
      ))}
    </div>
  );
}
