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
