// The assistant's model, its two prompts and what counts as an answer.
import type { AssistantEngine } from './assistant-types';

export const MODEL_ID = 'Llama-3.2-1B-Instruct-q4f32_1-MLC';
export const RUNTIME_NAME = 'WebLLM';
export const SUMMARY_TEMPERATURE = 0.7;
export const SESSION_TEMPERATURE = 0.1;
export const FAILURE_PREFIX = 'Błąd ładowania ';

export function failureText(error: unknown): string {
  return `${FAILURE_PREFIX}${RUNTIME_NAME}: ${String(error)}`;
}

export function summaryPrompt(history: string): string {
  return [
    'Jesteś asystentem produktywności (Second Brain).',
    "Na podstawie poniższej historii czasu pracy użytkownika (z wczoraj / ostatnich godzin), napisz krótkie, zwięzłe podsumowanie w 3 zdaniach mówiące o tym na czym skończył, i zaproponuj mu jedno konkretne zadanie na początek dzisiejszego dnia by wrócił do stanu 'Flow'.",
    '',
    'Historia wpisów:',
    history,
    '',
    'Nie używaj nagłówków, pisz bezpośrednio do użytkownika (np. "Ostatnio pracowałeś nad...").',
  ].join('\n');
}

export function sessionPrompt(activity: string, projects: string): string {
  return [
    'Jesteś asystentem freelancera, który analizuje logi aplikacji. ',
    'Na podstawie logów, zgadnij do jakiego "ID Projektu" należy przypisać ten blok czasu.',
    '',
    'Dostępne projekty (ID: Nazwa):',
    projects,
    '',
    'Zarejestrowana aktywność w tym czasie:',
    activity,
    '',
    'Odpowiedz TYLKO i WŁĄCZNIE używając ID Projektu (np. "p1"). Nie podawaj żadnego innego tekstu, wyjaśnień ani kropki na końcu.',
  ].join('\n');
}

/** The reply trimmed, or null when there is none or only white space. */
export function answerText(content: string | null | undefined): string | null {
  const text = content?.trim();
  return text ? text : null;
}

/** One completion; a failure is logged and gives null, never a throw. */
export async function askModel(
  engine: AssistantEngine,
  prompt: string,
  temperature: number,
): Promise<string | null> {
  try {
    return answerText(await engine.chat([{ role: 'user', content: prompt }], temperature));
  } catch (error) {
    console.error(error);
    return null;
  }
}
