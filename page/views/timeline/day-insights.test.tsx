import { render, screen } from '@testing-library/react';
import { DayInsights } from './day-insights';
import { entry } from './fixtures';

const texts = () => screen.queryAllByTestId('insight').map((c) => c.textContent);

describe('DayInsights', () => {
  it.each([
    ['an empty list', []],
    ['no list', undefined],
  ])('draws nothing for %s', (_name, entries) => {
    const { container } = render(<DayInsights entries={entries} />);
    expect(container).toBeEmptyDOMElement();
  });

  it('shows the no-data texts over breaks only', () => {
    render(<DayInsights entries={[entry({ category: 'break', durationMinutes: 30 })]} />);
    expect(texts()).toEqual([
      'AktywnośćZbieram dane...',
      'FocusNajdłuższy fokus: 0m 0s',
      'KontekstPrzełączał się 0 razy',
      'RozpraszaczGłówny rozpraszacz: Brak danych',
    ]);
  });

  it('shows the four findings of a day', () => {
    render(
      <DayInsights
        entries={[
          entry({ at: 0, application: 'VS Code', durationMinutes: 30 }),
          entry({ at: 40, application: 'Slack', category: 'communication', durationMinutes: 10 }),
          entry({ at: 60, application: 'VS Code', durationMinutes: 90 }),
        ]}
      />,
    );
    expect(texts()).toEqual([
      'AktywnośćNajwięcej czasu pochłonęło kodowanie',
      'FocusNajdłuższy fokus: 1h 30m 0s',
      'KontekstPrzełączał się 2 razy',
      'RozpraszaczGłówny rozpraszacz: Slack',
    ]);
  });

  it('says there is no distraction on a day without one', () => {
    render(<DayInsights entries={[entry({ durationMinutes: 30 })]} />);
    expect(texts()[3]).toBe('RozpraszaczGłówny rozpraszacz: Brak');
  });
});
