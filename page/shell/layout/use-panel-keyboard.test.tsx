// What the browser tests of the panels do not reach: panels open together, a
// focus the user moved away, a dialog on its way out, and where Tab may stop.
import { useRef, useState } from 'react';
import { act, fireEvent, render, screen } from '@testing-library/react';
import { describe, expect, it, vi } from 'vitest';
import { DialogFrame } from './DialogFrame';
import { nextStop, openingFocus, tabStops } from './panel-focus';
import { usePanelKeyboard, type PanelKeyboardOptions } from './use-panel-keyboard';

function InlineForm(props: PanelKeyboardOptions) {
  const panel = useRef<HTMLElement>(null);
  usePanelKeyboard(panel, { ...props, covers: false });
  return (
    <section ref={panel} data-testid="inline">
      <input aria-label="Nazwa" />
      <button type="button">Zapisz</button>
    </section>
  );
}

describe('a form inside the page', () => {
  it('answers only while the focus is in it, and never under a panel that covers the page', () => {
    const close = vi.fn();
    const submit = vi.fn();
    const { rerender } = render(
      <>
        <button type="button">Obok</button>
        <InlineForm onClose={close} onSubmit={submit} />
      </>,
    );
    const field = screen.getByLabelText('Nazwa');
    expect(field).toHaveFocus();
    fireEvent.keyDown(screen.getByText('Obok'), { key: 'Escape' });
    expect(close).not.toHaveBeenCalled();

    rerender(
      <>
        <button type="button">Obok</button>
        <InlineForm onClose={close} onSubmit={submit} />
        <DialogFrame open labelledBy="t">
          <h2 id="t">Okno</h2>
        </DialogFrame>
      </>,
    );
    fireEvent.keyDown(field, { key: 'Enter' });
    fireEvent.keyDown(field, { key: 'Escape' });
    expect(submit).not.toHaveBeenCalled();
    expect(close).not.toHaveBeenCalled();
  });

  it('leaves the focus where the user put it when it closes', () => {
    function Page() {
      const [open, setOpen] = useState(false);
      return (
        <>
          <button type="button" onClick={() => setOpen(true)}>
            Otwórz
          </button>
          <input aria-label="Gdzie indziej" />
          {open && <InlineForm onClose={() => setOpen(false)} />}
          <button type="button" onClick={() => setOpen(false)}>
            Zamknij z zewnątrz
          </button>
        </>
      );
    }
    render(<Page />);
    const opener = screen.getByText('Otwórz');
    opener.focus();
    fireEvent.click(opener);
    expect(screen.getByLabelText('Nazwa')).toHaveFocus();
    // Escape from the form: back to the opener.
    fireEvent.keyDown(screen.getByLabelText('Nazwa'), { key: 'Escape' });
    expect(opener).toHaveFocus();

    fireEvent.click(opener);
    const elsewhere = screen.getByLabelText('Gdzie indziej');
    elsewhere.focus();
    fireEvent.click(screen.getByText('Zamknij z zewnątrz'));
    expect(elsewhere).toHaveFocus();
  });
});

describe('a dialog on its way out', () => {
  it('answers no key while its closing animation runs', () => {
    const close = vi.fn();
    const { rerender } = render(
      <DialogFrame open labelledBy="t" onClose={close}>
        <h2 id="t">Okno</h2>
      </DialogFrame>,
    );
    rerender(
      <DialogFrame open={false} labelledBy="t" onClose={close}>
        <h2 id="t">Okno</h2>
      </DialogFrame>,
    );
    // Still drawn while it fades out.
    expect(screen.getByRole('dialog')).toBeInTheDocument();
    fireEvent.keyDown(document.body, { key: 'Escape' });
    expect(close).not.toHaveBeenCalled();
  });
});

describe('where Tab stops and where a panel opens', () => {
  const panelOf = (html: string) => {
    const panel = document.createElement('div');
    panel.innerHTML = html;
    return panel;
  };

  it('skips what cannot take the focus and opens on the first field one can type into', () => {
    const panel = panelOf(`
      <button>x</button>
      <input type="range" aria-label="slider">
      <textarea readonly aria-label="ro"></textarea>
      <button disabled>off</button>
      <div hidden><input aria-label="hidden"></div>
      <span tabindex="-1">not a stop</span>
      <input type="hidden" name="h">
      <select aria-label="first field"></select>
      <input aria-label="second field">`);
    expect(tabStops(panel).map((el) => el.getAttribute('aria-label') ?? el.textContent)).toEqual([
      'x',
      'slider',
      'ro',
      'first field',
      'second field',
    ]);
    expect(openingFocus(panel)?.getAttribute('aria-label')).toBe('first field');
    panel.querySelector('[aria-label="second field"]')!.setAttribute('data-autofocus', '');
    expect(openingFocus(panel)?.getAttribute('aria-label')).toBe('second field');
    expect(openingFocus(panelOf('<button>x</button><textarea readonly></textarea>'))).toBeNull();
  });

  it.each<[string, number | null, boolean, number | null]>([
    ['forward', 0, false, 1],
    ['forward from the last goes round', 2, false, 0],
    ['back from the first goes round', 0, true, 2],
    ['back', 2, true, 1],
    ['from outside the panel, forward to the first', null, false, 0],
    ['from outside the panel, back to the last', null, true, 2],
  ])('%s', (_name, from, back, to) => {
    const stops = ['a', 'b', 'c'].map((id) =>
      Object.assign(document.createElement('button'), { id }),
    );
    const current = from === null ? document.body : stops[from]!;
    expect(nextStop(stops, current, back)).toBe(to === null ? null : stops[to]);
  });

  it('a panel with nothing to stop at keeps the focus on itself', () => {
    function Empty() {
      const panel = useRef<HTMLDivElement>(null);
      usePanelKeyboard(panel, {});
      return (
        <div ref={panel} tabIndex={-1} data-testid="empty">
          Tylko tekst
        </div>
      );
    }
    render(
      <>
        <button type="button">Za panelem</button>
        <Empty />
      </>,
    );
    const panel = screen.getByTestId('empty');
    expect(panel).toHaveFocus();
    act(() => {
      fireEvent.keyDown(panel, { key: 'Tab' });
    });
    expect(panel).toHaveFocus();
  });
});
