import { act, fireEvent, render, screen, waitFor } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { installFakeShell, removeFakeShell, type FakeShell } from '../../testing/fake-shell';
import { weeklyMailHref } from '../reports/weekly-mail';
import { mailFromEvent, mailFromLink, unsentMailNotice, unsentMailText } from './mail-failure';
import { MailFailureDialog } from './MailFailureDialog';
import { buildReportMail } from './report-mail';

const mail = buildReportMail(
  'szef@firma.pl',
  { totalSeconds: 7200, hourlyRate: 100, currency: 'PLN' },
  '7.03.2025',
);

describe('the unsent mail read back from its link', () => {
  it('gives the address, subject and body the link was built from', () => {
    expect(mailFromLink(mail.href)).toEqual({
      to: 'szef@firma.pl',
      subject: mail.subject,
      body: mail.body,
    });
  });

  it.each<[string, unknown]>([
    ['a web address', 'https://example.com/'],
    ['no text', 42],
    ['a payload without a link', {}],
  ])('nothing for %s', (_name, value) => {
    expect(typeof value === 'string' ? mailFromLink(value) : mailFromEvent(value)).toBeNull();
  });

  it('a broken escape is kept as written', () => {
    expect(mailFromLink('mailto:a@b.pl?subject=100%&body=x')).toEqual({
      to: 'a@b.pl',
      subject: '100%',
      body: 'x',
    });
  });
});

describe('what the notice says happened', () => {
  const dayNotice = /^Dzień został zarchiwizowany/;
  const weeklyNotice = /podsumowaniem tygodnia\. Nic nie zostało zarchiwizowane/;
  it.each<[string, string, RegExp]>([
    ["the day's report", mail.href, dayNotice],
    ["the weekly review's mail", weeklyMailHref(), weeklyNotice],
    // Only the review's own mail: a day report sent without an address still archived the day.
    ['a weekly subject with an address', 'mailto:a@b.pl?subject=Weekly%20Review&body=x', dayNotice],
    ['the weekly text with another body', 'mailto:?subject=Weekly%20Review&body=Inny', dayNotice],
  ])('%s', (_name, link, notice) => {
    expect(unsentMailNotice(mailFromLink(link)!)).toMatch(notice);
  });
});

describe('MailFailureDialog', () => {
  let shell: FakeShell;
  beforeEach(() => {
    shell = installFakeShell({});
  });
  afterEach(() => {
    removeFakeShell();
    vi.restoreAllMocks();
  });

  it('says that no mail program opened and offers the report to copy', async () => {
    const writeText = vi.fn().mockResolvedValue(undefined);
    Object.defineProperty(navigator, 'clipboard', { value: { writeText }, configurable: true });
    render(<MailFailureDialog />);
    await act(async () => {});
    expect(screen.queryByRole('dialog')).toBeNull();
    act(() => shell.emit('mail-link-failed', { url: mail.href }));
    expect(screen.getByRole('heading')).toHaveTextContent('Nie otwarto programu pocztowego');
    const text = unsentMailText(mailFromLink(mail.href)!);
    expect(screen.getByTestId('mail-failure-text')).toHaveValue(text);
    expect(text).toContain('Całkowity czas: 02:00:00');
    fireEvent.click(screen.getByRole('button', { name: 'Kopiuj treść' }));
    await screen.findByRole('button', { name: 'Skopiowano' });
    expect(writeText).toHaveBeenCalledWith(text);
    fireEvent.keyDown(document.body, { key: 'Escape' });
    await waitFor(() => expect(screen.queryByRole('dialog')).toBeNull(), { timeout: 10_000 });
  });

  it("the weekly review's mail: nothing archived, the same text to copy", async () => {
    render(<MailFailureDialog />);
    await act(async () => {});
    act(() => shell.emit('mail-link-failed', { url: weeklyMailHref() }));
    const notice = screen.getByTestId('mail-failure-notice');
    expect(notice).toHaveTextContent('Nic nie zostało zarchiwizowane');
    expect(notice).not.toHaveTextContent('Dzień');
    expect(screen.getByTestId('mail-failure-text')).toHaveValue(
      'Temat: Weekly Review\n\nWysylam raport z tego tygodnia.',
    );
    expect(screen.getByRole('button', { name: 'Kopiuj treść' })).toBeInTheDocument();
  });
});
