// The window being recorded now. It follows the one-second tick by itself, so
// the rest of the timeline is not redrawn every second.
import { Zap } from 'lucide-react';
import { useAppStore } from '../../store/app-store';
import { formatDuration } from '../../store/time-helpers';
import { Marker } from './card-parts';
import { appBadge, findProject, hasProject } from './model';
import { RuleSelect } from './rule-select';

export function LiveMarker() {
  const application = useAppStore((s) => s.activeEvent?.application);
  if (application === undefined) return null;
  return (
    <Marker className="animate-pulse border-purple-500 bg-purple-500 text-white">
      {appBadge(application)}
    </Marker>
  );
}

export function LiveEventCard() {
  const event = useAppStore((s) => s.activeEvent);
  const projects = useAppStore((s) => s.projects);
  if (!event) return null;
  const matched = hasProject(event.projectId);
  return (
    <article className="timeline-card" data-testid="live-card">
      {matched && (
        <div className="absolute right-3 top-3 inline-flex items-center gap-1 rounded-full bg-purple-500/20 px-2 py-0.5 text-[10px] font-bold text-purple-400">
          <Zap size={10} />
          {'AI Regex Match: ' + (findProject(projects, event.projectId)?.client ?? '')}
        </div>
      )}
      <div
        className={`mb-2 flex items-center justify-between gap-2 text-[10px] font-black tracking-widest text-purple-400${matched ? ' mt-6' : ''}`}
      >
        <span className="inline-flex items-center gap-2">
          <span className="relative flex h-2 w-2">
            <span className="absolute inline-flex h-full w-full animate-ping rounded-full bg-purple-400 opacity-75" />
            <span className="relative inline-flex h-2 w-2 rounded-full bg-purple-500" />
          </span>
          W TRAKCIE REJESTROWANIA...
        </span>
        <span className="ticking font-mono text-xs text-main" data-testid="live-duration">
          {formatDuration(event.durationSeconds)}
        </span>
      </div>
      <h3 className="text-base font-black text-main">{event.application}</h3>
      <p className="truncate text-xs text-muted" title={event.windowTitle}>
        {'[Plik] ' + event.windowTitle}
      </p>
      <footer className="mt-3 flex flex-wrap items-center justify-between gap-2 border-t border-white/5 pt-3">
        <span className="text-[10px] italic text-muted">
          Agent analizuje nazwę okna, aby rozpoznać projekt...
        </span>
        <RuleSelect application={event.application} />
      </footer>
    </article>
  );
}
