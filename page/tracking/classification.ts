// Privacy rules, the self-exclusion and the activity category. Every test here
// takes the host's texts lower-cased exactly as received: the fallbacks
// ("System", "Unknown Window") and the hidden title are applied afterwards, so
// an empty text never matches anything.
import type { ActivityCategory, TrackingRule } from '../store/records';

/** The program's own window (and anything named after it) is never recorded. */
const SELF_NAME = 'ostrev';

export interface PrivacyOutcome {
  ignored: boolean;
  titleHidden: boolean;
}

/** Every rule is consulted, in stored order; there is no first-match stop. */
export function applyPrivacy(
  app: string,
  title: string,
  rules: readonly TrackingRule[],
): PrivacyOutcome {
  if (app.includes(SELF_NAME) || title.includes(SELF_NAME)) {
    return { ignored: true, titleHidden: false };
  }
  let ignored = false;
  let titleHidden = false;
  for (const rule of rules) {
    const key = rule.appName.toLowerCase();
    if (key === '' || !(app.includes(key) || title.includes(key))) continue;
    if (rule.action === 'ignore_entirely') ignored = true;
    else if (rule.action === 'obfuscate_window_title') titleHidden = true;
  }
  return { ignored, titleHidden };
}

const DESIGN_APPS = ['photoshop', 'figma', 'illustrator'];
const DEVELOPMENT_APPS = ['code', 'cursor', 'webstorm', 'idea'];
const COMMUNICATION_APPS = ['slack', 'teams', 'discord'];
const BROWSERS = ['chrome', 'firefox', 'safari', 'edge', 'brave'];
const BREAK_SITES = ['youtube', 'reddit', 'facebook', 'twitter', 'netflix', 'instagram', 'wykop'];
const PRODUCTIVE_SITES = [
  'docs',
  'figma',
  'github',
  'jira',
  'trello',
  'notion',
  'chatgpt',
  'claude',
  'gemini',
  'stackoverflow',
];

function containsAny(text: string, words: readonly string[]): boolean {
  return words.some((w) => text.includes(w));
}

/** The first matching group decides; browsers are told apart by their title. */
export function categorizeWindow(app: string, title: string): ActivityCategory {
  if (containsAny(app, DESIGN_APPS)) return 'design';
  if (containsAny(app, DEVELOPMENT_APPS)) return 'development';
  if (containsAny(app, COMMUNICATION_APPS)) return 'communication';
  if (containsAny(app, BROWSERS)) {
    if (containsAny(title, BREAK_SITES)) return 'break';
    if (containsAny(title, PRODUCTIVE_SITES)) return 'productivity';
    return 'research';
  }
  return 'other';
}
