import { CircleHelp } from 'lucide-react';
import { motion } from 'motion/react';
import { helpCards } from './help-cards';

export function HelpGuide() {
  return (
    <div className="custom-scrollbar mx-auto h-full max-w-4xl overflow-y-auto p-8">
      <motion.div
        className="mb-8 flex items-start gap-4"
        initial={{ opacity: 0, y: 10 }}
        animate={{ opacity: 1, y: 0 }}
        transition={{ duration: 0.4 }}
      >
        <div className="icon-container flex h-14 w-14 shrink-0 items-center justify-center">
          <CircleHelp size={28} />
        </div>
        <div>
          <h1 className="text-3xl font-black text-main">Przewodnik po Ostrev</h1>
          <p className="mt-2 text-sm text-muted">
            Poniżej znajdziesz objaśnienie działania wszystkich zakładek aplikacji. Używaj paska
            bocznego po lewej stronie, aby swobodnie przełączać się między tymi modułami.
          </p>
        </div>
      </motion.div>
      <div className="space-y-4">
        {helpCards.map((card, i) => (
          <motion.div
            key={card.title}
            data-testid="help-card"
            className="group flex gap-4 rounded-btn border border-zinc-200 bg-white p-5 dark:border-zinc-800 dark:bg-[#1a1a1a]"
            initial={{ opacity: 0, x: -20 }}
            animate={{ opacity: 1, x: 0 }}
            transition={{ duration: 0.4, delay: 0.05 * i }}
          >
            <div className="flex h-12 w-12 shrink-0 items-center justify-center rounded-btn bg-zinc-100 transition-transform group-hover:scale-110 dark:bg-white/5">
              <card.icon size={24} className={card.color} />
            </div>
            <div>
              <h2 className="text-lg font-bold text-main">{card.title}</h2>
              <p className="mt-1 text-sm leading-relaxed text-zinc-500 dark:text-zinc-400">
                {card.description}
              </p>
            </div>
          </motion.div>
        ))}
      </div>
    </div>
  );
}
