// The away-from-keyboard answer, shown while `afkModalOpen` is set. Nothing in
// the program opens it yet (there is no idle detection). Escape ignores the time
// away, Enter saves it with the typed reason.
import { useState } from 'react';
import { Brain } from 'lucide-react';
import { DialogFrame } from '../shell/layout/DialogFrame';
import { appStore, useAppStore } from '../store/app-store';

const PRESETS = ['Przerwa regeneracyjna', 'Spotkanie', 'Lunch'];
const sectionClass = 'mb-2 text-xs font-bold text-muted';

export function AfkDialog() {
  const open = useAppStore((s) => s.afkModalOpen);
  const seconds = useAppStore((s) => s.afkDurationSeconds);
  const prediction = useAppStore((s) => s.smartIdlePrediction);
  const [reason, setReason] = useState('');
  const resolve = (title: string, billable: boolean) =>
    appStore.getState().resolveAfk(title, billable);

  const submit = () => resolve(reason, true);
  const ignore = () => resolve('Zignorowany czas AFK', false);

  return (
    <DialogFrame
      open={open}
      onClose={ignore}
      onSubmit={submit}
      labelledBy="afk-title"
      panelClassName="max-w-lg p-6 sm:p-8"
      testId="afk-dialog"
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
      <div>
        <input
          name="reason"
          type="text"
          className="mb-3 w-full px-3 py-2.5 text-sm"
          placeholder="np. Burza mózgów przy tablicy..."
          value={reason}
          onChange={(e) => setReason(e.target.value)}
        />
        <div className="flex gap-3">
          <button type="button" className="btn-primary flex-1 py-2.5 text-sm" onClick={submit}>
            Zapisz i wznów
          </button>
          <button type="button" className="btn-secondary flex-1 py-2.5 text-sm" onClick={ignore}>
            Po prostu zignoruj
          </button>
        </div>
      </div>
    </DialogFrame>
  );
}
