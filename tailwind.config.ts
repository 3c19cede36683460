import type { Config } from 'tailwindcss';
import { IDLE_ANIMATIONS, pingKeyframes, pulseKeyframes } from './page/theme/idle-animations';
import { colorSwatches } from './page/views/work/project-palette';

// Colours point at theme variables holding bare channels, so opacity suffixes
// such as bg-surface/80 work in both themes.
const channel = (name: string) => `rgb(var(${name}) / <alpha-value>)`;

// Satoshi comes from an outside font service; the bundled Inter stands behind
// it so the page keeps its look offline.
const fontStack = ['Satoshi', 'Inter', 'ui-sans-serif', 'system-ui', 'sans-serif'];

export default {
  darkMode: 'class',
  content: ['./page/**/*.{html,ts,tsx}'],
  // Project colours are stored class names, painted on elements from data.
  safelist: colorSwatches.flatMap((c) => c.split(' ')),
  theme: {
    screens: {
      sm: '640px',
      md: '768px',
      lg: '1024px',
      xl: '1280px',
      '2xl': '1536px',
    },
    // Replaced whole, not extended: the framework's own ping and pulse frames
    // would otherwise be merged into the held ones.
    keyframes: {
      spin: { to: { transform: 'rotate(360deg)' } },
      ping: pingKeyframes(),
      pulse: pulseKeyframes(),
    },
    animation: {
      none: 'none',
      spin: 'spin 1s linear infinite',
      ...IDLE_ANIMATIONS,
    },
    extend: {
      fontFamily: { sans: fontStack },
      colors: {
        surface: channel('--theme-page-bg-rgb'),
        'surface-sec': channel('--theme-surface-sec-rgb'),
        main: channel('--theme-main-rgb'),
        muted: channel('--theme-muted-rgb'),
      },
      borderRadius: {
        panel: 'var(--panel-radius)',
        box: 'var(--box-radius)',
        btn: 'var(--btn-radius)',
      },
      blur: { sm: '8px', md: '12px', xl: '24px' },
      backdropBlur: { sm: '8px', md: '12px', xl: '24px' },
    },
  },
  plugins: [],
} satisfies Config;
