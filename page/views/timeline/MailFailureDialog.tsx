// Shown when the host reports that no mail program opened a mail (the day's
// report or the weekly review's): says so, and offers the mail's text to copy.
import { useEffect, useRef, useState } from 'react';
import { Mail } from 'lucide-react';
import { subscribeHostEvent } from '../../shell/host';
import { DialogFrame } from '../../shell/layout/DialogFrame';
import {
  MAIL_FAILED_EVENT,
  mailFromEvent,
  unsentMailNotice,
  unsentMailText,
  type UnsentMail,
} from './mail-failure';

async function copyText(text: string, field: HTMLTextAreaElement | null): Promise<boolean> {
  try {
    await navigator.clipboard.writeText(text);
    return true;
  } catch {
    // Without clipboard access the selected text is copied the old way.
    if (!field) return false;
    field.select();
    return document.execCommand('copy');
  }
}

export function MailFailureDialog() {
  const [mail, setMail] = useState<UnsentMail | null>(null);
  const [copied, setCopied] = useState(false);
  const field = useRef<HTMLTextAreaElement>(null);

  useEffect(() => {
    let stop: (() => void) | undefined;
    let gone = false;
    void subscribeHostEvent(MAIL_FAILED_EVENT, (payload) => {
      const unsent = mailFromEvent(payload);
      if (!unsent) return;
      setCopied(false);
      setMail(unsent);
    }).then((unsubscribe) => {
      if (gone) unsubscribe();
      else stop = unsubscribe;
    });
    return () => {
      gone = true;
      stop?.();
    };
  }, []);

  const close = () => setMail(null);
  const text = mail ? unsentMailText(mail) : '';
  const copy = async () => setCopied(await copyText(text, field.current));

  return (
    <DialogFrame
      open={mail !== null}
      onClose={close}
      onSubmit={() => void copy()}
      closeOnBackdrop
      labelledBy="mail-failure-title"
      panelClassName="max-w-lg p-6 sm:p-8"
      testId="mail-failure-dialog"
    >
      <div className="mb-4 flex items-center gap-3">
        <div className="icon-container flex h-11 w-11 shrink-0 items-center justify-center">
          <Mail size={22} />
        </div>
        <h2 id="mail-failure-title" className="neon-text text-xl font-black">
          Nie otwarto programu pocztowego
        </h2>
      </div>
      <p className="mb-4 text-sm text-muted" data-testid="mail-failure-notice">
        {mail ? unsentMailNotice(mail) : ''}
      </p>
      <textarea
        ref={field}
        readOnly
        aria-label="Treść wiadomości"
        className="custom-scrollbar mb-4 h-44 w-full resize-none px-3 py-2.5 font-mono text-xs"
        value={text}
        data-testid="mail-failure-text"
      />
      <div className="flex gap-3">
        <button type="button" className="btn-secondary flex-1 py-2.5 text-sm" onClick={close}>
          Zamknij
        </button>
        <button type="button" className="btn-primary flex-1 py-2.5 text-sm" onClick={copy}>
          {copied ? 'Skopiowano' : 'Kopiuj treść'}
        </button>
      </div>
    </DialogFrame>
  );
}
