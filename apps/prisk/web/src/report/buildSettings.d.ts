// The problem-report build settings, read by Vite at build time (see the README).
interface ImportMetaEnv {
  /** Where reports are posted; without it the page offers no problem reports. */
  readonly REPORT_RELAY_URL?: string;
  /** The public issue list the relay files reports in, named in the dialog's notice. */
  readonly REPORT_ISSUES_URL?: string;
}
