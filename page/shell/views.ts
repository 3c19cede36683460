// How an arbitrary view id maps onto the views the main area can show.
import { VIEW_IDS, type ViewId } from '../store/records';

export { VIEW_IDS, type ViewId };

export const DEFAULT_VIEW: ViewId = 'timeline';

export function isViewId(value: unknown): value is ViewId {
  return typeof value === 'string' && (VIEW_IDS as readonly string[]).includes(value);
}

/** Anything that is not a known view draws the timeline. */
export function resolveView(value: unknown): ViewId {
  return isViewId(value) ? value : DEFAULT_VIEW;
}
