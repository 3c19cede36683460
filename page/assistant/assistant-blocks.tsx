// The three states of the panel's assistant area: waiting, thinking, reporting.
import { Brain, Loader2, Play } from 'lucide-react';

export function IdleBlock({ failure, onSummon }: { failure: string | null; onSummon: () => void }) {
  return (
    <div className="flex flex-col items-center gap-3 py-4 text-center" data-testid="assistant-idle">
      <Brain size={32} className="text-[#001eff] dark:text-blue-400" />
      <h3 className="text-lg font-bold text-main">Twój Asystent AI czeka</h3>
      <p className="max-w-xl text-sm text-muted">
        Przeanalizujemy Twoją wczorajszą aktywność, wykorzystując w pełni prywatny model Llama 3
        działający na Twoim urządzeniu. (Pierwsze uruchomienie pobierze ok. 1GB danych).
      </p>
      {failure && (
        <p
          role="alert"
          className="max-w-xl whitespace-pre-line break-words text-sm font-semibold text-red-500"
        >
          {failure}
        </p>
      )}
      <button
        type="button"
        className="btn-primary flex items-center gap-2 px-5 py-2.5 text-sm"
        onClick={onSummon}
      >
        <Play size={16} fill="currentColor" />
        Przywołaj Asystenta AI
      </button>
    </div>
  );
}

export function BusyBlock({ progress, progressText }: { progress: number; progressText: string }) {
  return (
    <div className="flex flex-col items-center gap-3 py-4 text-center" data-testid="assistant-busy">
      <Loader2 size={32} className="animate-spin text-[#001eff] dark:text-blue-400" />
      <h3 className="text-lg font-bold text-main">Myślenie...</h3>
      <p className="text-sm text-muted">{progressText || 'Analiza logów...'}</p>
      <div className="h-2 w-full max-w-md overflow-hidden rounded-full bg-surface-sec">
        <div
          data-testid="assistant-progress"
          className="h-full bg-[#001eff] transition-all duration-300 dark:bg-blue-400"
          style={{ width: `${progress}%` }}
        />
      </div>
    </div>
  );
}

export function SummaryBlock({ summary }: { summary: string }) {
  return (
    <div className="space-y-3 py-2" data-testid="assistant-summary">
      <div className="flex items-center gap-2">
        <Brain size={20} className="text-[#001eff] dark:text-blue-400" />
        <h3 className="font-bold text-main">Raport Asystenta AI</h3>
      </div>
      {/* Shown as text: the reply can echo window titles, which must never become markup. */}
      <p className="whitespace-pre-line text-sm leading-relaxed text-main">{summary}</p>
    </div>
  );
}
