// The mixer: the active sounds with their volumes, the category tabs and the
// chosen category's sounds. Every change goes straight to the store; a sound
// whose file cannot be played says so on its tile and its card.
import { useState } from 'react';
import { Volume2, VolumeOff, VolumeX, X } from 'lucide-react';
import type { SoundCategory } from '../../store/records';
import { appStore, useAppStore } from '../../store/app-store';
import { ambientSounds, soundCategories } from './catalogue';
import { activeCards, soundState, UNAVAILABLE_TEXT, type SoundState } from './mixer-model';
import { useUnavailableSounds } from './sound-availability';

const CHOSEN = 'bg-[#2563eb] text-white dark:bg-zinc-200 dark:text-zinc-900';
const NOT_CHOSEN = 'bg-surface-sec/60 text-muted hover:text-main';
const TILE: Record<SoundState, string> = {
  off: NOT_CHOSEN,
  on: CHOSEN,
  // Its focus ring stands clear of the dashed mark drawn inside the tile.
  unavailable: 'bg-surface-sec/60 text-muted focus-visible:outline-offset-2',
};

export function AmbientMixer({ isPlaying }: { isPlaying: boolean }) {
  const active = useAppStore((s) => s.activeAmbientSounds);
  const [category, setCategory] = useState<SoundCategory>('nature');
  const unavailable = useUnavailableSounds();
  const toggle = (id: string) => appStore.getState().toggleAmbientSound(id);
  const cards = activeCards(active, unavailable);

  return (
    <div className="space-y-5" data-testid="ambient-mixer">
      <div className="flex items-center gap-2">
        <Volume2 size={18} className="text-blue-500" />
        <span className="text-sm font-bold text-main">Dźwięki Tła (Ambient)</span>
        {!isPlaying && (
          <span className="rounded-btn bg-amber-500/15 px-2 py-0.5 text-[10px] font-bold uppercase text-amber-700 dark:text-amber-400">
            Wstrzymane
          </span>
        )}
      </div>

      {cards.length > 0 && (
        <section
          className="space-y-2 rounded-box border border-blue-500/20 bg-blue-500/5 p-3"
          data-testid="active-sounds"
        >
          <h3 className="text-xs font-bold uppercase tracking-wider text-muted">Aktywne Dźwięki</h3>
          {cards.map(({ sound, volume, unavailable: silent }) => (
            <div
              key={sound.id}
              data-sound={sound.id}
              data-unavailable={silent || undefined}
              className="flex h-10 items-center gap-3 rounded-btn bg-surface/60 px-3"
            >
              <span className="w-32 shrink-0 truncate text-sm font-semibold text-main">
                {sound.label}
              </span>
              {silent ? (
                <span className="flex min-w-0 flex-1 items-center gap-2 text-xs font-semibold text-amber-700 dark:text-amber-400">
                  <VolumeOff size={14} className="shrink-0" aria-hidden />
                  <span className="truncate">{UNAVAILABLE_TEXT}</span>
                </span>
              ) : (
                <>
                  <VolumeX size={14} className="shrink-0 text-muted" />
                  <input
                    type="range"
                    min={1}
                    max={100}
                    step={1}
                    value={volume}
                    aria-label={`Głośność: ${sound.label}`}
                    className="min-w-0 flex-1 accent-blue-600"
                    onChange={(e) =>
                      appStore
                        .getState()
                        .setAmbientSoundVolume(sound.id, Math.round(Number(e.target.value)))
                    }
                  />
                  <Volume2 size={14} className="shrink-0 text-muted" />
                </>
              )}
              <button
                type="button"
                aria-label={`Usuń: ${sound.label}`}
                className="shrink-0 rounded-btn p-1 text-muted transition-colors hover:text-main"
                onClick={() => toggle(sound.id)}
              >
                <X size={14} />
              </button>
            </div>
          ))}
        </section>
      )}

      <div className="flex flex-wrap gap-2" role="tablist">
        {soundCategories.map((tab) => (
          <button
            key={tab.id}
            type="button"
            role="tab"
            aria-selected={tab.id === category}
            data-category={tab.id}
            className={`rounded-btn px-3 py-1.5 text-xs font-bold transition-colors ${
              tab.id === category ? CHOSEN : NOT_CHOSEN
            }`}
            onClick={() => setCategory(tab.id)}
          >
            {tab.label}
          </button>
        ))}
      </div>

      <div className="grid grid-cols-2 gap-2 sm:grid-cols-3 md:grid-cols-4" role="tabpanel">
        {ambientSounds
          .filter((s) => s.category === category)
          .map((sound) => {
            const state = soundState(sound.id, active, unavailable);
            return (
              <button
                key={sound.id}
                type="button"
                aria-pressed={state !== 'off'}
                aria-label={sound.label}
                aria-describedby={state === 'unavailable' ? `sound-note-${sound.id}` : undefined}
                data-sound={sound.id}
                data-state={state}
                className={`relative flex min-w-0 flex-col rounded-btn px-3 py-2.5 text-left text-sm font-semibold transition-colors ${TILE[state]}`}
                onClick={() => toggle(sound.id)}
              >
                {/* The dashed mark is drawn inside, leaving the tile's own outline to the focus ring. */}
                {state === 'unavailable' && (
                  <span
                    aria-hidden
                    data-testid="unavailable-mark"
                    className="pointer-events-none absolute inset-0 rounded-btn outline-dashed outline-1 -outline-offset-1 outline-amber-500/60"
                  />
                )}
                <span className="truncate">{sound.label}</span>
                {state === 'unavailable' && (
                  <span
                    id={`sound-note-${sound.id}`}
                    className="truncate text-[10px] font-bold uppercase tracking-wide text-amber-700 dark:text-amber-400"
                  >
                    {UNAVAILABLE_TEXT}
                  </span>
                )}
              </button>
            );
          })}
      </div>
    </div>
  );
}
