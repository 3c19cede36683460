import { act, fireEvent, render, screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { beforeEach, describe, expect, it } from 'vitest';
import { appStore } from '../../store/app-store';
import { resetAppStore } from '../../testing/store-reset';
import { AmbientMixer } from './AmbientMixer';
import { markUnavailable, resetUnavailableSounds } from './sound-availability';
import { SoundDialog } from './SoundDialog';

beforeEach(() => {
  resetAppStore();
  resetUnavailableSounds();
});

const open = () => act(() => appStore.getState().setIsSoundModalOpen(true));
const mix = () => appStore.getState().activeAmbientSounds;
const tabs = () => screen.getAllByRole('tab');
const soundButton = (label: string) =>
  within(screen.getByRole('tabpanel')).getByRole('button', { name: label });
const activeBox = () => screen.queryByTestId('active-sounds');
const activeLabels = () =>
  [...(activeBox()?.querySelectorAll('[data-sound]') ?? [])].map((c) => c.textContent);

describe('SoundDialog', () => {
  it('shows its texts and the nine tabs with "Natura" chosen', () => {
    render(<SoundDialog />);
    expect(screen.queryByRole('dialog')).toBeNull();
    open();
    const dialog = screen.getByRole('dialog');
    expect(within(dialog).getByRole('heading', { name: 'Dźwięki Skupienia' })).toBeVisible();
    expect(
      within(dialog).getByText(
        'Skomponuj własne tło dźwiękowe. Ustawienia zapisują się automatycznie.',
      ),
    ).toBeInTheDocument();
    expect(within(dialog).getByText('Dźwięki Tła (Ambient)')).toBeInTheDocument();
    expect(within(dialog).queryByText('Wstrzymane')).toBeNull();
    expect(tabs().map((t) => t.textContent)).toEqual([
      'Natura',
      'Deszcz',
      'Zwierzęta',
      'Miasto',
      'Miejsca',
      'Transport',
      'Przedmioty',
      'Szum',
      'Fale mózgowe',
    ]);
    expect(tabs().filter((t) => t.getAttribute('aria-selected') === 'true')).toHaveLength(1);
    expect(screen.getByRole('tab', { name: 'Natura' })).toHaveAttribute('aria-selected', 'true');
    expect(
      within(screen.getByRole('tabpanel'))
        .getAllByRole('button')
        .map((b) => b.textContent),
    ).toEqual([
      'River',
      'Waves',
      'Campfire',
      'Wind',
      'Howling Wind',
      'Wind in Trees',
      'Waterfall',
      'Walk in Snow',
      'Walk on Leaves',
      'Walk on Gravel',
      'Droplets',
      'Jungle',
    ]);
    expect(activeBox()).toBeNull();
  });

  type User = ReturnType<typeof userEvent.setup>;
  it.each([
    ['the backdrop', (user: User) => user.click(screen.getByTestId('sound-backdrop'))],
    ['the ×', (user: User) => user.click(screen.getByTestId('sound-dialog-x'))],
    ['"Zamknij"', (user: User) => user.click(screen.getByText('Zamknij', { selector: 'button' }))],
    ['Escape', (user: User) => user.keyboard('{Escape}')],
  ])('closes by %s, and reopens on "Natura" with the mix kept', async (_, closeIt) => {
    const user = userEvent.setup();
    render(<SoundDialog />);
    open();
    await user.click(screen.getByRole('tab', { name: 'Szum' }));
    await user.click(soundButton('Brown Noise'));
    await closeIt(user);
    expect(appStore.getState().isSoundModalOpen).toBe(false);
    // Reopened at once, while the closing one may still fade out.
    open();
    const reopened = screen.getAllByRole('dialog').at(-1)!;
    expect(within(reopened).getByRole('tab', { name: 'Natura' })).toHaveAttribute(
      'aria-selected',
      'true',
    );
    expect(mix()).toEqual({ 'brown-noise': 50 });
    expect(within(reopened).getByTestId('active-sounds')).toHaveTextContent('Brown Noise');
  });
});

describe('AmbientMixer', () => {
  it('adds at 50 and removes on a second click; re-adding starts at 50 again', async () => {
    const user = userEvent.setup();
    render(<AmbientMixer isPlaying />);
    await user.click(soundButton('Wind in Trees'));
    expect(mix()).toEqual({ 'wind-in-trees': 50 });
    expect(soundButton('Wind in Trees')).toHaveAttribute('aria-pressed', 'true');
    fireEvent.change(screen.getByRole('slider', { name: /Wind in Trees/ }), {
      target: { value: '80' },
    });
    expect(mix()).toEqual({ 'wind-in-trees': 80 });
    await user.click(soundButton('Wind in Trees'));
    expect(mix()).toEqual({});
    expect(activeBox()).toBeNull();
    await user.click(soundButton('Wind in Trees'));
    expect(mix()).toEqual({ 'wind-in-trees': 50 });
    expect(screen.getByRole('slider', { name: /Wind in Trees/ })).toHaveValue('50');
  });

  it('lists active sounds in catalogue order with 1..100 sliders, and × removes one', async () => {
    const user = userEvent.setup();
    render(<AmbientMixer isPlaying />);
    await user.click(screen.getByRole('tab', { name: 'Fale mózgowe' }));
    await user.click(soundButton('Gamma'));
    await user.click(screen.getByRole('tab', { name: 'Szum' }));
    await user.click(soundButton('White Noise'));
    await user.click(screen.getByRole('tab', { name: 'Natura' }));
    await user.click(soundButton('River'));
    await user.click(screen.getByRole('tab', { name: 'Zwierzęta' }));
    await user.click(soundButton('Owl'));
    expect(activeLabels()).toEqual(['Owl', 'Gamma', 'River', 'White Noise']);
    const slider = screen.getByRole('slider', { name: /Owl/ });
    expect(slider).toHaveAttribute('min', '1');
    expect(slider).toHaveAttribute('max', '100');
    expect(slider).toHaveAttribute('step', '1');
    await user.click(screen.getByRole('button', { name: /Usuń: Gamma/ }));
    expect(activeLabels()).toEqual(['Owl', 'River', 'White Noise']);
    expect(Object.keys(mix()).sort()).toEqual(['owl', 'river', 'white-noise']);
  });

  it('tells a sound whose file cannot be played on its tile and card, with no slider, and × still removes it', async () => {
    const user = userEvent.setup();
    render(<AmbientMixer isPlaying />);
    await user.click(soundButton('River'));
    await user.click(soundButton('Waves'));
    act(() => markUnavailable('river'));
    const tile = soundButton('River');
    expect(tile).toHaveAttribute('data-state', 'unavailable');
    expect(tile).toHaveAccessibleDescription('Nagranie niedostępne');
    expect(soundButton('Waves')).toHaveAttribute('data-state', 'on');
    expect(soundButton('Waves')).not.toHaveTextContent('Nagranie niedostępne');
    const card = activeBox()!.querySelector('[data-sound=river]')!;
    expect(card).toHaveTextContent('RiverNagranie niedostępne');
    expect(screen.queryByRole('slider', { name: /River/ })).toBeNull();
    expect(screen.getByRole('slider', { name: /Waves/ })).toBeInTheDocument();
    await user.click(screen.getByRole('button', { name: /Usuń: River/ }));
    expect(mix()).toEqual({ waves: 50 });
  });

  it('marks a paused mixer', () => {
    render(<AmbientMixer isPlaying={false} />);
    expect(screen.getByText('Wstrzymane')).toBeInTheDocument();
  });
});
