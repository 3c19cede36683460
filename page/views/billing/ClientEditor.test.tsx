// The client form's keys where the browser table does not look.
import { fireEvent, render, screen } from '@testing-library/react';
import { beforeEach, expect, it } from 'vitest';
import { appStore } from '../../store/app-store';
import { resetAppStore } from '../../testing/store-reset';
import { ClientsView } from './ClientsView';

beforeEach(() => resetAppStore());

it('Escape drops what was typed, so the form opens empty again', () => {
  render(<ClientsView />);
  const add = screen.getByRole('button', { name: '+ Dodaj Klienta' });
  // A click focuses the button in a browser; jsdom needs telling.
  add.focus();
  fireEvent.click(add);
  const field = () => screen.getByTestId('client-editor').querySelector('input')!;
  expect(field()).toHaveFocus();
  fireEvent.change(field(), { target: { value: 'Porzucony' } });
  fireEvent.keyDown(field(), { key: 'Escape' });
  expect(screen.queryByTestId('client-editor')).toBeNull();
  expect(add).toHaveFocus();
  expect(appStore.getState().clients).toEqual([]);
  fireEvent.click(add);
  expect(field()).toHaveValue('');
});
