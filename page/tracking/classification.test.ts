import { describe, expect, it } from 'vitest';
import type { Project, RuleAction, TrackingRule } from '../store/records';
import { applyPrivacy, categorizeWindow } from './classification';
import { matchProject } from './project-matching';

const rule = (appName: string, action: RuleAction): TrackingRule => ({
  id: `r_${appName}_${action}`,
  appName,
  category: 'untracked',
  action,
  priority: 50,
});

const project = (id: string, name: string, client = ''): Project => ({
  id,
  name,
  client,
  clientId: client ? 'c1' : '',
  color: 'bg-zinc-900 dark:bg-zinc-100',
  phases: [],
  billingType: 'hourly',
  status: 'active',
  keywords: [],
});

describe('categorizeWindow', () => {
  it.each([
    ['photoshop', 'untitled-1.psd', 'design'],
    ['figma', 'design file', 'design'],
    ['adobe illustrator', '', 'design'],
    ['code', 'main.ts', 'development'],
    ['visual studio code', '', 'development'],
    ['barcode scanner', '', 'development'],
    ['cursor', '', 'development'],
    ['webstorm', '', 'development'],
    ['intellij idea', '', 'development'],
    ['slack', 'general', 'communication'],
    ['microsoft teams', '', 'communication'],
    ['discord', '', 'communication'],
    ['google chrome', 'youtube - music', 'break'],
    ['firefox', 'wykop.pl', 'break'],
    ['brave', 'github and youtube', 'break'],
    ['safari', 'figma in a browser', 'productivity'],
    ['chrome', 'stackoverflow - question', 'productivity'],
    ['chrome', 'claude', 'productivity'],
    ['microsoft edge', 'news', 'research'],
    ['chrome', '', 'research'],
    ['figma', 'youtube', 'design'],
    ['terminal', 'youtube', 'other'],
    ['', '', 'other'],
  ])('%j / %j is %s', (app, title, expected) => {
    expect(categorizeWindow(app, title)).toBe(expected);
  });
});

describe('applyPrivacy', () => {
  it.each<[string, string, string, TrackingRule[], boolean, boolean]>([
    ['no rules', 'terminal', 'bash', [], false, false],
    ['own window by title', 'qtwebengine', 'ostrev', [], true, false],
    ['own window by application', 'ostrev', 'x', [], true, false],
    ['own name anywhere', 'x', 'notes about ostrevka', [], true, false],
    [
      'own window skips rules',
      'ostrev',
      'x',
      [rule('ostrev', 'obfuscate_window_title')],
      true,
      false,
    ],
    ['ignore by application', 'spotify', 'song', [rule('Spotify', 'ignore_entirely')], true, false],
    [
      'ignore by title',
      'firefox',
      'spotify web player',
      [rule('Spotify', 'ignore_entirely')],
      true,
      false,
    ],
    ['hide title', 'signal', 'chat', [rule('SIGNAL', 'obfuscate_window_title')], false, true],
    [
      'track_all does not override ignore',
      'bank',
      'account',
      [rule('bank', 'track_all'), rule('bank', 'ignore_entirely')],
      true,
      false,
    ],
    [
      'every rule is applied',
      'bank app',
      'account',
      [rule('bank', 'obfuscate_window_title'), rule('app', 'ignore_entirely')],
      true,
      true,
    ],
    [
      'hide title wherever the rule is',
      'mail',
      'inbox',
      [rule('inbox', 'categorize'), rule('mail', 'obfuscate_window_title')],
      false,
      true,
    ],
    ['categorize does nothing', 'mail', 'inbox', [rule('mail', 'categorize')], false, false],
    ['empty key matches nothing', 'mail', 'inbox', [rule('', 'ignore_entirely')], false, false],
    [
      'empty texts are not "system"',
      '',
      '',
      [rule('system', 'ignore_entirely'), rule('unknown window', 'ignore_entirely')],
      false,
      false,
    ],
  ])('%s', (_name, app, title, rules, ignored, titleHidden) => {
    expect(applyPrivacy(app, title, rules)).toEqual({ ignored, titleHidden });
  });
});

describe('matchProject', () => {
  const projects = [
    project('p_1', 'Sklep', ''),
    project('p_2', 'Portal', 'ACME'),
    project('p_3', 'sklep internetowy', ''),
  ];

  it.each<[string, string, string, Project[], string | undefined]>([
    ['name in title', 'code', 'sklep - main.ts', projects, 'p_1'],
    ['first created wins', 'code', 'sklep internetowy', projects, 'p_1'],
    ['name in application', 'portal app', '', projects, 'p_2'],
    ['client in title', 'chrome', 'acme jira board', projects, 'p_2'],
    ['client in application', 'acme tool', 'x', projects, 'p_2'],
    ['no match', 'terminal', 'bash', projects, undefined],
    ['empty client matches nothing', 'terminal', 'bash', [project('p_9', 'Zeta', '')], undefined],
    ['empty name matches nothing', 'terminal', 'bash', [project('p_9', '', '')], undefined],
    ['empty texts match nothing', '', '', projects, undefined],
    ['name is not trimmed', 'x', 'sklep!', [project('p_8', ' sklep', '')], undefined],
    ['no projects', 'x', 'y', [], undefined],
  ])('%s', (_name, app, title, list, expected) => {
    expect(matchProject(app, title, list)).toBe(expected);
  });

  it('ignores keywords and status', () => {
    const archived = { ...project('p_5', 'Gamma'), status: 'archived' as const, keywords: ['vim'] };
    expect(matchProject('vim', 'gamma notes', [archived])).toBe('p_5');
    expect(matchProject('vim', 'notes', [archived])).toBeUndefined();
  });
});
