// The deep-work dialog's choices: tags and tasks made or reused from what the
// user typed, and how projects are offered.
import type { Project, Tag, Task } from '../store/records';

export const TAG_COLOR = '#8b5cf6';

/** "Name (Client)", or the name and a trailing blank without a client. */
export function projectLabel(p: Pick<Project, 'name' | 'client'>): string {
  return `${p.name} ${p.client ? `(${p.client})` : ''}`;
}

export interface TagPick {
  /** the tag list, a new one only when a tag was made */
  tags: Tag[];
  tagId: string;
}

/** The tag named by the typed text (trimmed, any letter case), made when missing; null for blank text. */
export function pickTag(tags: Tag[], text: string, newId: () => string): TagPick | null {
  const name = text.trim().toLowerCase();
  if (!name) return null;
  const found = tags.find((t) => t.name.toLowerCase() === name);
  if (found) return { tags, tagId: found.id };
  const tag: Tag = { id: newId(), name, color: TAG_COLOR };
  return { tags: [...tags, tag], tagId: tag.id };
}

export function addChosenTag(chosen: string[], tagId: string): string[] {
  return chosen.includes(tagId) ? chosen : [...chosen, tagId];
}

export interface TaskPick {
  /** the task list, a new one only when a task was made */
  tasks: Task[];
  taskId: string;
}

/**
 * The chosen project's task whose title matches the text ignoring letter case,
 * made when missing. Without a project no task is involved.
 */
export function pickTask(
  tasks: Task[],
  projectId: string | undefined,
  title: string,
  newId: () => string,
): TaskPick | null {
  if (!projectId) return null;
  const wanted = title.toLowerCase();
  const found = tasks.find((t) => t.projectId === projectId && t.title.toLowerCase() === wanted);
  if (found) return { tasks, taskId: found.id };
  const task: Task = { id: newId(), projectId, title, status: 'in_progress' };
  return { tasks: [...tasks, task], taskId: task.id };
}

/** Titles offered as suggestions for the chosen project. */
export function taskSuggestions(tasks: Task[], projectId: string | undefined): string[] {
  return projectId ? tasks.filter((t) => t.projectId === projectId).map((t) => t.title) : [];
}
