import type { Config } from 'tailwindcss';

export default {
  darkMode: 'class',
  content: ['./page/**/*.{html,ts,tsx}'],
  theme: { extend: {} },
  plugins: [],
} satisfies Config;
