// The project editor's keys where the browser table does not look.
import { fireEvent, render, screen } from '@testing-library/react';
import { beforeEach, expect, it } from 'vitest';
import { appStore } from '../../store/app-store';
import { resetAppStore } from '../../testing/store-reset';
import { ProjectsView } from './projects-view';

beforeEach(() => resetAppStore());

it('Enter on a name of blanks saves nothing and keeps the editor open', () => {
  render(<ProjectsView />);
  fireEvent.click(screen.getByRole('button', { name: /Nowy Projekt/ }));
  const name = screen.getByPlaceholderText('np. Sklep E-commerce');
  expect(name).toHaveFocus();
  fireEvent.change(name, { target: { value: '   ' } });
  fireEvent.keyDown(name, { key: 'Enter' });
  expect(screen.getByTestId('project-editor')).toBeInTheDocument();
  expect(appStore.getState().projects).toEqual([]);
});

it('names each colour swatch by its colour in Polish, one name per swatch', () => {
  render(<ProjectsView />);
  fireEvent.click(screen.getByRole('button', { name: /Nowy Projekt/ }));
  const group = screen.getByRole('radiogroup', { name: 'Kolor Identyfikacyjny' });
  const names = Array.from(group.querySelectorAll('[role=radio]'), (r) =>
    r.getAttribute('aria-label'),
  );
  expect(names).toHaveLength(14);
  expect(new Set(names).size).toBe(14);
  for (const name of names) expect(name).not.toMatch(/bg-|#/);
  fireEvent.click(screen.getByRole('radio', { name: 'Szmaragdowy' }));
  expect(screen.getByRole('radio', { name: 'Szmaragdowy' })).toHaveAttribute(
    'aria-checked',
    'true',
  );
  expect(screen.getByRole('radio', { name: 'Szmaragdowy' })).toHaveClass('bg-emerald-500');
});
