// Attaches a window to the first project (in creation order) whose name or
// client name occurs in the lower-cased application or title. Keywords and
// status play no part in live tracking.
import type { Project } from '../store/records';

export function matchProject(
  app: string,
  title: string,
  projects: readonly Pick<Project, 'id' | 'name' | 'client'>[],
): string | undefined {
  for (const project of projects) {
    const needles = [project.name.toLowerCase(), project.client.toLowerCase()].filter(
      (n) => n !== '',
    );
    if (needles.some((n) => title.includes(n) || app.includes(n))) return project.id;
  }
  return undefined;
}
