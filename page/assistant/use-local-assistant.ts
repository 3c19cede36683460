// The local assistant as component state: one engine per component instance,
// started on request with progress reports, and the two prompts.
import { useCallback, useEffect, useRef, useState } from 'react';
import {
  MODEL_ID,
  SESSION_TEMPERATURE,
  SUMMARY_TEMPERATURE,
  askModel,
  failureText,
  sessionPrompt,
  summaryPrompt,
} from './assistant-prompts';
import type { AssistantEngine } from './assistant-types';

export interface LocalAssistant {
  engine: AssistantEngine | null;
  loading: boolean;
  progress: number;
  progressText: string;
  isSupported: boolean | null;
  initEngine(): Promise<AssistantEngine | null>;
  generateWorkSummary(history: string, engine?: AssistantEngine | null): Promise<string | null>;
  analyzeSession(activity: string, projects: string): Promise<string | null>;
}

export function useLocalAssistant(): LocalAssistant {
  const [engine, setEngine] = useState<AssistantEngine | null>(null);
  const [loading, setLoading] = useState(false);
  const [progress, setProgress] = useState(0);
  const [progressText, setProgressText] = useState('');
  const [isSupported, setIsSupported] = useState<boolean | null>(null);
  // Refs, not state: two calls in the same moment must see each other.
  const engineRef = useRef<AssistantEngine | null>(null);
  const starting = useRef(false);

  useEffect(() => {
    setIsSupported((known) => known ?? 'gpu' in navigator);
  }, []);

  const initEngine = useCallback(async () => {
    if (engineRef.current || starting.current) return null;
    starting.current = true;
    setLoading(true);
    setProgressText('Inicjalizacja WebGPU...');
    try {
      // The runtime is a large download of its own: fetched only now.
      const { createEngine } = await import('./llm-adapter');
      const ready = await createEngine(MODEL_ID, (report) => {
        setProgress(report.progress * 100);
        setProgressText(report.text);
      });
      engineRef.current = ready;
      setEngine(ready);
      setProgressText('Model załadowany!');
      return ready;
    } catch (error) {
      console.error(error);
      setProgressText(failureText(error));
      return null;
    } finally {
      starting.current = false;
      setLoading(false);
    }
  }, []);

  const generateWorkSummary = useCallback(
    async (history: string, given?: AssistantEngine | null) => {
      const use = given ?? engineRef.current;
      if (!use) return null;
      return askModel(use, summaryPrompt(history), SUMMARY_TEMPERATURE);
    },
    [],
  );

  const analyzeSession = useCallback(async (activity: string, projects: string) => {
    const use = engineRef.current;
    if (!use) return null;
    return askModel(use, sessionPrompt(activity, projects), SESSION_TEMPERATURE);
  }, []);

  return {
    engine,
    loading,
    progress,
    progressText,
    isSupported,
    initEngine,
    generateWorkSummary,
    analyzeSession,
  };
}
