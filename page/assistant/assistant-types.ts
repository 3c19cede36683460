// What the assistant needs of the language-model runtime, in its own terms.

export interface ChatMessage {
  role: 'user';
  content: string;
}

export interface LoadReport {
  /** 0 to 1 */
  progress: number;
  text: string;
}

export interface AssistantEngine {
  /** The reply text of the first choice, or nothing when it has none. */
  chat(messages: ChatMessage[], temperature: number): Promise<string | null | undefined>;
}
