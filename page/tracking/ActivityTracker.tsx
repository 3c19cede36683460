// Mounted once by the root component; runs the tracking engine for the page's
// whole life and draws nothing.
import { useEffect } from 'react';
import { appStore } from '../store/app-store';
import { startTrackingEngine } from './engine-runner';

export function ActivityTracker(): null {
  useEffect(() => startTrackingEngine({ store: appStore }), []);
  return null;
}
