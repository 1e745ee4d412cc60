import { useAppStore, type AppSettings } from '../../state/appStore';

/** One setting and a setter that hands `updateSettings` only that field. */
export function useSetting<K extends keyof AppSettings>(key: K): [AppSettings[K], (value: AppSettings[K]) => void] {
  const value = useAppStore((state) => state.settings[key]);
  const updateSettings = useAppStore((state) => state.updateSettings);
  const set = (next: AppSettings[K]) => updateSettings({ [key]: next } as Pick<AppSettings, K>);
  return [value, set];
}
