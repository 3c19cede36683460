import { render, screen } from '@testing-library/react';
import { beforeEach, expect, it } from 'vitest';
import { resetAppStore } from '../../testing/store-reset';
import type { ViewId } from '../views';
import { ViewSwitch } from './ViewSwitch';

beforeEach(() => resetAppStore());

it.each([
  ['nonsense', 'timeline'],
  ['', 'timeline'],
  ['memory', 'memory'],
  ['help', 'help'],
  ['privacy', 'privacy'],
])('the id %j draws %j', (id, drawn) => {
  render(<ViewSwitch currentView={id as ViewId} showOnlyBillable={false} />);
  expect(screen.getByTestId('view')).toHaveAttribute('data-view', drawn);
});

it('the help guide lists its ten cards in order', () => {
  render(<ViewSwitch currentView="help" showOnlyBillable={false} />);
  expect(screen.getByText('Przewodnik po Ostrev')).toBeInTheDocument();
  const titles = screen.getAllByTestId('help-card').map((c) => c.querySelector('h2')?.textContent);
  expect(titles).toHaveLength(10);
  expect(titles[0]).toBe('Dzienna Oś Czasu (Timeline)');
  expect(titles[9]).toBe('Architektura Systemu (Blueprint)');
});
