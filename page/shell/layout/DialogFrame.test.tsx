import { act, fireEvent, render, screen, waitFor } from '@testing-library/react';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { DeepWorkDialog } from '../../focus/DeepWorkDialog';
import { appStore } from '../../store/app-store';
import { resetAppStore } from '../../testing/store-reset';
import { AfkDialog } from '../../tracking/AfkDialog';
import { SessionRecoveryDialog } from '../../tracking/SessionRecoveryDialog';
import { DialogFrame } from './DialogFrame';
import { dialogKeyAction, type DialogKey } from './dialog-keys';

const key = (over: Partial<DialogKey>): DialogKey => ({
  key: 'Enter',
  defaultPrevented: false,
  isComposing: false,
  shiftKey: false,
  altKey: false,
  ctrlKey: false,
  metaKey: false,
  targetTag: 'INPUT',
  ...over,
});

describe('the keys a dialog answers', () => {
  it.each<[string, Partial<DialogKey>, boolean, boolean, string | null]>([
    ['Escape closes', { key: 'Escape' }, true, true, 'close'],
    ['Escape without a way to close does nothing', { key: 'Escape' }, false, true, null],
    ['Enter in a field submits', {}, true, true, 'submit'],
    ['Enter on the panel itself submits', { targetTag: 'DIV' }, true, true, 'submit'],
    ['Enter while the main action is disabled does nothing', {}, true, false, null],
    ['Enter on a button is the button’s', { targetTag: 'BUTTON' }, true, true, null],
    ['Enter in a list is the list’s', { targetTag: 'SELECT' }, true, true, null],
    ['Enter in a multi-line field is a new line', { targetTag: 'TEXTAREA' }, true, true, null],
    ['Enter a field took for itself', { defaultPrevented: true }, true, true, null],
    ['Enter while composing a character', { isComposing: true }, true, true, null],
    ['Shift+Enter', { shiftKey: true }, true, true, null],
    ['another key', { key: 'a' }, true, true, null],
  ])('%s', (_name, over, canClose, canSubmit, expected) => {
    expect(dialogKeyAction(key(over), canClose, canSubmit)).toBe(expected);
  });
});

const recoveryGap = {
  gapSeconds: 3600,
  startTime: '2025-03-07T06:00:00.000Z',
  endTime: '2025-03-07T07:00:00.000Z',
};

describe('Escape and Enter in the dialogs', () => {
  beforeEach(() => resetAppStore({ isTracking: false }));

  it('Escape closes the deep-work dialog; Enter in its task field starts the session', async () => {
    render(<DeepWorkDialog />);
    act(() => appStore.getState().setIsPomodoroModalOpen(true));
    const task = screen.getByPlaceholderText('np. Szkicowanie UI na tablecie...');
    fireEvent.keyDown(task, { key: 'Enter' });
    expect(appStore.getState().pomodoroState).toBe('idle');
    fireEvent.keyDown(task, { key: 'Escape' });
    expect(appStore.getState().isPomodoroModalOpen).toBe(false);
    await waitFor(() => expect(screen.queryByRole('dialog')).toBeNull(), { timeout: 10_000 });

    act(() => appStore.getState().setIsPomodoroModalOpen(true));
    const again = screen.getByPlaceholderText('np. Szkicowanie UI na tablecie...');
    fireEvent.change(again, { target: { value: 'Makieta' } });
    fireEvent.keyDown(again, { key: 'Enter' });
    expect(appStore.getState()).toMatchObject({
      pomodoroState: 'work',
      isPomodoroModalOpen: false,
    });
  });

  it('Enter in the deep-work tag field adds the tag and does not start', () => {
    render(<DeepWorkDialog />);
    act(() => appStore.getState().setIsPomodoroModalOpen(true));
    fireEvent.change(screen.getByPlaceholderText('np. Szkicowanie UI na tablecie...'), {
      target: { value: 'Makieta' },
    });
    const tag = screen.getByPlaceholderText('Dodaj tag...');
    fireEvent.change(tag, { target: { value: 'ux' } });
    fireEvent.keyDown(tag, { key: 'Enter' });
    expect(screen.getAllByTestId('deep-work-tag-chip')).toHaveLength(1);
    expect(appStore.getState().pomodoroState).toBe('idle');
  });

  it.each<[string, string, Record<string, unknown>]>([
    ['Enter recovers the gap', 'Enter', { entries: [{ windowTitle: 'Spotkanie' }] }],
    ['Escape discards it', 'Escape', { entries: [] }],
  ])('recovery: %s', (_name, pressed, expected) => {
    act(() => appStore.setState({ sessionRecoveryData: recoveryGap }));
    render(<SessionRecoveryDialog />);
    const reason = screen.getByLabelText('Nad czym pracowałeś?');
    fireEvent.change(reason, { target: { value: 'Spotkanie' } });
    fireEvent.keyDown(reason, { key: pressed });
    expect(appStore.getState()).toMatchObject({ sessionRecoveryData: null, ...expected });
  });

  it.each<[string, string, string, boolean]>([
    ['Enter saves the typed reason', 'Enter', 'Tablica', true],
    ['Escape ignores the time away', 'Escape', 'Zignorowany czas AFK', false],
  ])('AFK: %s', (_name, pressed, title, billable) => {
    act(() => appStore.setState({ afkModalOpen: true, afkDurationSeconds: 600 }));
    render(<AfkDialog />);
    const field = screen.getByPlaceholderText('np. Burza mózgów przy tablicy...');
    fireEvent.change(field, { target: { value: 'Tablica' } });
    fireEvent.keyDown(field, { key: pressed });
    expect(appStore.getState().entries[0]).toMatchObject({
      windowTitle: title,
      isBillable: billable,
    });
    expect(appStore.getState().afkModalOpen).toBe(false);
  });
});

describe('DialogFrame', () => {
  it('takes the focus into its panel and gives it back when it closes', async () => {
    const opener = document.createElement('button');
    document.body.appendChild(opener);
    opener.focus();
    const { rerender } = render(
      <DialogFrame open labelledBy="t" onClose={() => {}}>
        <h2 id="t">Okno</h2>
      </DialogFrame>,
    );
    await waitFor(() => expect(screen.getByRole('dialog')).toHaveFocus());
    rerender(
      <DialogFrame open={false} labelledBy="t">
        <h2 id="t">Okno</h2>
      </DialogFrame>,
    );
    await waitFor(() => expect(opener).toHaveFocus(), { timeout: 10_000 });
    opener.remove();
  });

  it('only the topmost of two open frames answers the keyboard', () => {
    const lower = vi.fn();
    const upper = vi.fn();
    render(
      <>
        <DialogFrame open labelledBy="a" onClose={lower}>
          <h2 id="a">Dolne</h2>
        </DialogFrame>
        <DialogFrame open labelledBy="b" onClose={upper}>
          <h2 id="b">Górne</h2>
        </DialogFrame>
      </>,
    );
    fireEvent.keyDown(document.body, { key: 'Escape' });
    expect(upper).toHaveBeenCalledTimes(1);
    expect(lower).not.toHaveBeenCalled();
  });

  it('a click on the backdrop closes only where the dialog allows it', () => {
    const close = vi.fn();
    const { rerender } = render(
      <DialogFrame open labelledBy="t" onClose={close} backdropTestId="bd">
        <h2 id="t">Okno</h2>
      </DialogFrame>,
    );
    fireEvent.click(screen.getByTestId('bd'));
    expect(close).not.toHaveBeenCalled();
    rerender(
      <DialogFrame open labelledBy="t" onClose={close} closeOnBackdrop backdropTestId="bd">
        <h2 id="t">Okno</h2>
      </DialogFrame>,
    );
    fireEvent.click(screen.getByTestId('bd'));
    expect(close).toHaveBeenCalledTimes(1);
  });
});
