// The away-from-keyboard answer. Nothing in the program opens it (there is no
// idle detection); the root component places it inside its own
// AnimatePresence, so it fades in and out with `afkModalOpen`.
import { useState, type FormEvent } from 'react';
import { motion } from 'motion/react';
import { Brain } from 'lucide-react';
import { appStore, useAppStore } from '../store/app-store';

const PRESETS = ['Przerwa regeneracyjna', 'Spotkanie', 'Lunch'];
const sectionClass = 'mb-2 text-xs font-bold text-muted';

export function AfkDialog() {
  const seconds = useAppStore((s) => s.afkDurationSeconds);
  const prediction = useAppStore((s) => s.smartIdlePrediction);
  const [reason, setReason] = useState('');
  const resolve = (title: string, billable: boolean) =>
    appStore.getState().resolveAfk(title, billable);

  const submit = (e: FormEvent) => {
    e.preventDefault();
    resolve(reason, true);
  };

  return (
    <motion.div
      className="fixed inset-0 z-[100] flex items-center justify-center bg-black/60 p-4 backdrop-blur-md"
      initial={{ opacity: 0 }}
      animate={{ opacity: 1 }}
      exit={{ opacity: 0 }}
      data-testid="afk-dialog"
    >
      <motion.div
        role="dialog"
        aria-modal="true"
        aria-labelledby="afk-title"
        className="glass-panel w-full max-w-lg p-6 sm:p-8"
        initial={{ scale: 0.95 }}
        animate={{ scale: 1 }}
        exit={{ scale: 0.95 }}
      >
        <div className="mb-4 flex flex-wrap items-center gap-3">
          <h2 id="afk-title" className="neon-text text-2xl font-black">
            Wykryto bezczynność (AFK)
          </h2>
          <span className="inline-flex items-center gap-1 rounded-btn border border-purple-500/30 bg-purple-500/20 px-2 py-1 text-xs font-bold text-purple-400">
            <Brain size={12} />
            Smart Idle
          </span>
        </div>
        <p className="mb-6 text-sm text-muted">
          {'Byłeś z dala od urządzenia (brak ruchu myszy) przez ' +
            Math.round(seconds / 60) +
            ' minut.'}
        </p>

        {prediction && (
          <div className="mb-6 rounded-box border border-purple-500/30 bg-purple-500/10 p-4">
            <p className={sectionClass}>Analiza kontekstowa Agenta:</p>
            <p className="mb-2 text-sm">{prediction.evidence}</p>
            <p className="mb-3 text-sm font-bold">
              {'Sugerowane: ' +
                prediction.reason +
                ' (' +
                (prediction.isWork ? 'Praca' : 'Przerwa') +
                ')'}
            </p>
            <button
              type="button"
              className="btn-primary w-full py-2.5 text-sm"
              onClick={() => resolve(prediction.reason, prediction.billable)}
            >
              Zaakceptuj tę sugestię
            </button>
          </div>
        )}

        <p className={sectionClass}>Lub wybierz ręcznie</p>
        <div className="mb-6 grid grid-cols-3 gap-2">
          {PRESETS.map((title) => (
            <button
              key={title}
              type="button"
              className="btn-secondary px-2 py-2.5 text-xs"
              onClick={() => resolve(title, false)}
            >
              {title}
            </button>
          ))}
        </div>

        <p className={sectionClass}>Albo wpisz własne</p>
        <form onSubmit={submit}>
          <input
            name="reason"
            type="text"
            className="mb-3 w-full px-3 py-2.5 text-sm"
            placeholder="np. Burza mózgów przy tablicy..."
            value={reason}
            onChange={(e) => setReason(e.target.value)}
          />
          <div className="flex gap-3">
            <button type="submit" className="btn-primary flex-1 py-2.5 text-sm">
              Zapisz i wznów
            </button>
            <button
              type="button"
              className="btn-secondary flex-1 py-2.5 text-sm"
              onClick={() => resolve('Zignorowany czas AFK', false)}
            >
              Po prostu zignoruj
            </button>
          </div>
        </form>
      </motion.div>
    </motion.div>
  );
}
