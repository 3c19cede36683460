import { Activity } from 'lucide-react';
import { motion } from 'motion/react';
import type { ReactNode } from 'react';

interface Props {
  heading: ReactNode;
  text: string;
  children: ReactNode;
}

/** The look shared by the identity and onboarding screens. */
export function ScreenFrame({ heading, text, children }: Props) {
  return (
    <main className="relative flex min-h-screen items-center justify-center overflow-hidden bg-zinc-50 p-4 font-sans dark:bg-[#0f0f0f]">
      {/* Drawn as radial gradients: the light theme squares every rounded corner. */}
      <div className="pointer-events-none absolute -left-48 -top-48 h-[36rem] w-[36rem] bg-[radial-gradient(circle,rgba(168,85,247,0.22)_0%,transparent_65%)]" />
      <div className="pointer-events-none absolute -bottom-48 -right-48 h-[36rem] w-[36rem] bg-[radial-gradient(circle,rgba(59,130,246,0.22)_0%,transparent_65%)]" />
      <motion.div
        className="glass-panel relative w-full max-w-md rounded-box border p-10 backdrop-blur-xl"
        initial={{ opacity: 0, y: 20 }}
        animate={{ opacity: 1, y: 0 }}
        transition={{ duration: 0.6, ease: 'easeOut' }}
      >
        <div className="mb-8 text-center">
          <div className="mx-auto mb-4 flex h-16 w-16 items-center justify-center rounded-box bg-purple-500/20 text-purple-400">
            <Activity size={28} />
          </div>
          <h1 className="text-2xl font-black text-main">{heading}</h1>
          <p className="mt-2 text-sm text-muted">{text}</p>
        </div>
        {children}
      </motion.div>
    </main>
  );
}

export const labelClass = 'mb-1.5 block text-[10px] font-bold uppercase tracking-wider text-muted';
export const submitClass =
  'btn-primary glow-shadow flex w-full items-center justify-center gap-2 px-4 py-3 text-sm transition-transform hover:scale-[1.02] disabled:cursor-not-allowed disabled:opacity-50';
