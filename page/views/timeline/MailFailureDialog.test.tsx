import { act, fireEvent, render, screen, waitFor } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { installFakeShell, removeFakeShell, type FakeShell } from '../../testing/fake-shell';
import { mailFromEvent, mailFromLink, unsentMailText } from './mail-failure';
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
});
