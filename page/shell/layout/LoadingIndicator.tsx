export function LoadingIndicator() {
  return (
    <div className="flex min-h-screen items-center justify-center bg-zinc-50 dark:bg-[#0f0f0f]">
      <div
        role="status"
        className="h-12 w-12 animate-spin rounded-full border-4 border-zinc-200 border-t-[#001eff] dark:border-zinc-800 dark:border-t-[#001eff]"
      />
    </div>
  );
}
