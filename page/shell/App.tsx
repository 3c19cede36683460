import { useEffect, useState } from 'react';
import { appStore, useAppStore } from '../store/app-store';
import { KeptAsideNotice } from '../store/KeptAsideNotice';
import { StorageWarning } from '../store/StorageWarning';
import { ActivityTracker } from '../tracking/ActivityTracker';
import { useAutoBackup, useThemeClass, useTrackingShortcut } from './app-hooks';
import { IdentityScreen } from './identity/IdentityScreen';
import { notSavedText, readSavedIdentity, writeKeys } from './identity/identity-storage';
import { OnboardingScreen } from './identity/OnboardingScreen';
import { LoadingIndicator } from './layout/LoadingIndicator';
import { MainLayout } from './layout/MainLayout';
import { PROFILE_NAME_KEY, PROFILE_ONBOARDED_KEY, PROFILE_ROLE_KEY } from './sidebar/profile';
import { DEFAULT_VIEW, type ViewId } from './views';

export function App() {
  const [loading, setLoading] = useState(true);
  const [onboarded, setOnboarded] = useState(true);
  const [currentView, setCurrentView] = useState<ViewId>(DEFAULT_VIEW);
  const [showOnlyBillable, setShowOnlyBillable] = useState(false);
  const isAuthenticated = useAppStore((s) => s.isAuthenticated);
  const isDarkMode = useAppStore((s) => s.isDarkMode);

  useAutoBackup();
  useThemeClass(isDarkMode);
  useEffect(() => {
    const identity = readSavedIdentity(localStorage);
    const { setIsAuthenticated, setUserEmail } = appStore.getState();
    if (identity !== null) {
      setIsAuthenticated(true);
      setUserEmail(identity);
      setOnboarded(true);
    } else {
      setIsAuthenticated(false);
      setUserEmail(null);
    }
    setLoading(false);
  }, []);
  useTrackingShortcut();

  const completeOnboarding = (fullName: string, jobTitle: string) => {
    const identity = appStore.getState().userEmail;
    if (identity) {
      const failure = writeKeys(localStorage, [
        [PROFILE_NAME_KEY + identity, fullName],
        [PROFILE_ROLE_KEY + identity, jobTitle],
        [PROFILE_ONBOARDED_KEY + identity, 'true'],
      ]);
      if (failure) window.alert(notSavedText.profile(failure));
    }
    setOnboarded(true);
  };

  let screen;
  if (loading) screen = <LoadingIndicator />;
  else if (!isAuthenticated) screen = <IdentityScreen />;
  else if (!onboarded) screen = <OnboardingScreen onComplete={completeOnboarding} />;
  else {
    screen = (
      <MainLayout
        currentView={currentView}
        onViewChange={setCurrentView}
        showOnlyBillable={showOnlyBillable}
        onToggleBillableFilter={() => setShowOnlyBillable((v) => !v)}
      />
    );
  }

  return (
    <>
      {/* Outside the gate: tracking runs whichever screen is shown. */}
      <ActivityTracker />
      {screen}
      <StorageWarning />
      <KeptAsideNotice />
    </>
  );
}
