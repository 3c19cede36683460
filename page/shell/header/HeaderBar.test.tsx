import { fireEvent, render, screen } from '@testing-library/react';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { appStore } from '../../store/app-store';
import type { PomodoroState } from '../../store/records';
import { resetAppStore } from '../../testing/store-reset';
import { HeaderBar } from './HeaderBar';

beforeEach(() => resetAppStore());

const draw = (showOnlyBillable = false, onToggle = () => {}) =>
  render(<HeaderBar showOnlyBillable={showOnlyBillable} onToggleBillableFilter={onToggle} />);

describe('focus pill', () => {
  it.each<[PomodoroState, number, string, string]>([
    ['idle', 1500, 'Tryb Pomodoro', 'pomodoro-btn'],
    ['work', 0, 'Praca: 00:00', 'bg-[#ff4757]/90'],
    ['work', 65, 'Praca: 01:05', 'bg-[#ff4757]/90'],
    ['break', 300, 'Przerwa: 05:00', 'badge-success'],
  ])('in %s with %i s reads %j', (pomodoroState, pomodoroTimeLeft, text, look) => {
    resetAppStore({ pomodoroState, pomodoroTimeLeft });
    draw();
    const pill = screen.getByTestId('focus-pill');
    expect(pill).toHaveTextContent(text);
    expect(pill).toHaveClass(look);
    expect(pill).toHaveAttribute('title', 'Technika Pomodoro');
  });

  it('opens the deep-work dialog from idle', () => {
    draw();
    fireEvent.click(screen.getByTestId('focus-pill'));
    expect(appStore.getState().isPomodoroModalOpen).toBe(true);
  });
});

describe('tracking and the day', () => {
  it.each([
    [0, '00:00:00'],
    [90_061, '25:01:01'],
  ])('%i s today shows %s', (totalSecondsToday, clock) => {
    resetAppStore({ totalSecondsToday });
    draw();
    expect(screen.getByTestId('day-clock')).toHaveTextContent(clock);
  });

  it('switches tracking with Start / Stop and the badge follows', () => {
    draw();
    expect(screen.getByText('Śledzenie Aktywne')).toBeInTheDocument();
    fireEvent.click(screen.getByTestId('tracking-toggle'));
    expect(appStore.getState().isTracking).toBe(false);
    expect(screen.getByTestId('tracking-toggle')).toHaveTextContent('Start');
    expect(screen.getByText('Pauza (Prywatny)')).toBeInTheDocument();
  });

  it('the billable switch reports clicks and shows its state', () => {
    const onToggle = vi.fn();
    draw(true, onToggle);
    const track = screen.getByRole('switch', { name: 'Tylko Płatne' });
    expect(track).toBe(screen.getByTestId('billable-switch'));
    expect(track).toHaveClass('toggle-track', 'is-active');
    fireEvent.click(screen.getByText('Tylko Płatne'));
    expect(onToggle).not.toHaveBeenCalled();
    fireEvent.click(track);
    expect(onToggle).toHaveBeenCalledTimes(1);
  });
});
