// One block of the day drawer's schedule. Window titles reach the page from
// other programs, so they are only ever text and a plain title attribute.
// The block's contents are one button, so the keyboard reaches each block in
// time order and Enter or Space selects it as a click does; the project choice
// stands beside that button, not inside it.
import { useId, useState } from 'react';
import type { Project } from '../../store/records';
import { eventColorClass, shownTime, type BlockLayout, type Cluster } from './drawer-model';

// Classes without a colour rule of their own keep the plain block look.
const PLAIN = ['event-unknown', 'event-photoshop'];
// The selected block is drawn over the others (100) and may cover the next one;
// a block the keyboard has reached comes above it while it holds the focus.
const KEYBOARD_FOCUS_Z = 101;

export function DayBlock({
  cluster,
  layout,
  selected,
  tooltip,
  description,
  projects,
  onSelect,
  onProject,
}: {
  cluster: Cluster;
  layout: BlockLayout;
  selected: boolean;
  tooltip: string;
  /** The tooltip on one line, for assistive technology. */
  description: string;
  projects: readonly Project[];
  onSelect: () => void;
  onProject: (projectId: string) => void;
}) {
  const [keyboardFocus, setKeyboardFocus] = useState(false);
  const style = selected
    ? {
        top: layout.top,
        minHeight: layout.height,
        left: '0%',
        width: 'calc(100% - 4px)',
        zIndex: 100,
      }
    : {
        top: layout.top,
        height: layout.height,
        left: `${layout.left}%`,
        width: `calc(${layout.width}% - 4px)`,
        zIndex: keyboardFocus ? KEYBOARD_FOCUS_Z : layout.column + 10,
      };
  const colour = eventColorClass(cluster.application, cluster.category);
  const showTitle = selected || layout.height > 40;
  const showDetails = selected || layout.height > 80;
  const descriptionId = useId();
  return (
    <div
      data-testid="day-block"
      data-cluster-id={cluster.id}
      data-selected={selected || undefined}
      title={selected ? undefined : tooltip}
      style={style}
      onClick={(e) => {
        e.stopPropagation();
        onSelect();
      }}
      className={`absolute flex cursor-pointer flex-col rounded-lg bg-surface ${selected ? 'ring-2 ring-white' : ''}`}
    >
      <div
        className={`min-h-0 flex-1 overflow-hidden rounded-lg border p-2 text-main ${colour}${PLAIN.includes(colour) ? ' border-zinc-300 bg-surface-sec dark:border-white/10' : ''}`}
      >
        {/* Its click reaches the block's own handler, as a click beside the text does.
            It is named by the text it shows, so speech input finds it by what is
            seen; while the tooltip is on, its description tells the same. */}
        <button
          type="button"
          aria-expanded={selected}
          aria-describedby={selected ? undefined : descriptionId}
          onFocus={(e) => setKeyboardFocus(e.currentTarget.matches(':focus-visible'))}
          onBlur={() => setKeyboardFocus(false)}
          className="block w-full rounded text-left focus-visible:outline focus-visible:outline-2 focus-visible:outline-offset-2 focus-visible:outline-purple-500"
        >
          <span className={`block text-[11px] font-bold ${selected ? 'break-words' : 'truncate'}`}>
            {cluster.application}
          </span>
          {showTitle && (
            <span
              className={`text-[10px] opacity-80 ${selected ? 'block break-words' : 'line-clamp-2'}`}
            >
              {cluster.windowTitle}
            </span>
          )}
          {showDetails && (
            <span className="mt-1.5 grid grid-cols-[auto_1fr] gap-x-2 rounded bg-black/5 p-1.5 text-[10px] dark:bg-white/5">
              <span className="opacity-70">Czas trwania:</span>
              <span className="font-bold">{layout.roundedMinutes} min</span>
              <span className="opacity-70">Rejestracja:</span>
              <span className="font-bold">
                {shownTime(cluster.startTime)} - {shownTime(cluster.endTime)}
              </span>
            </span>
          )}
        </button>
        <span id={descriptionId} hidden>
          {description}
        </span>
        {selected && (
          <select
            aria-label="Projekt bloku"
            className="mt-2 w-full px-2 py-1 text-xs"
            value={cluster.projectId ?? ''}
            onClick={(e) => e.stopPropagation()}
            onChange={(e) => onProject(e.target.value)}
          >
            <option value="">-- Bez projektu --</option>
            {projects.map((p) => (
              <option key={p.id} value={p.id}>
                {p.name}
                {p.client ? ` (${p.client})` : ''}
              </option>
            ))}
          </select>
        )}
      </div>
    </div>
  );
}
