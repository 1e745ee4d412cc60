import { fireEvent, render, screen, within } from '@testing-library/preact';
import { beforeEach, describe, expect, it } from 'vitest';
import { DEFAULT_SETTINGS, useAppStore, type AppSettings } from '../state/appStore';
import { SettingsScreen } from './SettingsScreen';

const realUpdate = useAppStore.getState().updateSettings;
let updateCalls: Partial<AppSettings>[];

beforeEach(() => {
  useAppStore.setState({ settings: { ...DEFAULT_SETTINGS } });
  updateCalls = [];
  useAppStore.setState({
    updateSettings: (changes) => {
      updateCalls.push(changes);
      realUpdate(changes);
    },
  });
});

const settings = () => useAppStore.getState().settings;

function openTab(label: string) {
  fireEvent.click(screen.getByRole('tab', { name: label }));
}

function rowTitles() {
  return within(screen.getByRole('tabpanel'))
    .getAllByRole('group')
    .map((row) => row.getAttribute('aria-labelledby'))
    .map((id) => document.getElementById(id!)!.textContent);
}

function passwordField() {
  return screen.getByPlaceholderText('비밀번호 입력') as HTMLInputElement;
}

describe('SettingsScreen tabs', () => {
  it('lists the five tabs in order and opens 일반 first', () => {
    render(<SettingsScreen />);
    expect(screen.getAllByRole('tab').map((tab) => tab.textContent)).toEqual(['일반', '디스플레이', '보안', '네트워크', '정보']);
    expect(screen.getByRole('tab', { name: '일반' })).toHaveAttribute('aria-selected', 'true');
    expect(screen.getByRole('tab', { name: '일반' })).toHaveClass('text-primary-400', 'bg-primary-600/15');
  });

  it.each([
    ['일반', ['시스템 시작 시 자동 실행', '언어', '다크 모드', '알림']],
    ['디스플레이', ['기본 화질', '원격 커서 표시', '오디오 전송', '클립보드 동기화', '세션 녹화']],
    ['보안', ['무인 접속 허용', 'E2E 암호화', '2단계 인증']],
    ['네트워크', ['시그널링 서버', '릴레이 서버', '직접 연결 우선', '포트']],
  ])('the %s tab shows the rows %s', (label, titles) => {
    render(<SettingsScreen />);
    openTab(label);
    expect(rowTitles()).toEqual(titles);
  });

  it('the about tab shows the product, version and information lines', () => {
    render(<SettingsScreen />);
    openTab('정보');
    const panel = within(screen.getByRole('tabpanel'));
    expect(panel.getByText('Quorvane Lite')).toBeInTheDocument();
    expect(panel.getByText('v0.1.0 (Build 2024.01.20)')).toBeInTheDocument();
    expect(panel.getAllByRole('term').map((term) => term.textContent)).toEqual(['엔진', 'UI 프레임워크', '프로토콜', '암호화', '코덱']);
    expect(panel.getByText('AES-256-GCM + X25519')).toBeInTheDocument();
  });

  it('opens 일반 again when the screen is shown again', () => {
    const first = render(<SettingsScreen />);
    openTab('네트워크');
    first.unmount();
    render(<SettingsScreen />);
    expect(screen.getByRole('tab', { name: '일반' })).toHaveAttribute('aria-selected', 'true');
  });
});

describe('SettingsScreen bound controls', () => {
  it.each<{ tab: string; control: string; field: keyof AppSettings; value: AppSettings[keyof AppSettings] }>([
    { tab: '일반', control: '시스템 시작 시 자동 실행', field: 'autoStart', value: false },
    { tab: '일반', control: '다크 모드', field: 'darkMode', value: false },
    { tab: '디스플레이', control: '원격 커서 표시', field: 'showRemoteCursor', value: false },
    { tab: '디스플레이', control: '오디오 전송', field: 'audioEnabled', value: true },
    { tab: '디스플레이', control: '클립보드 동기화', field: 'clipboardSync', value: false },
    { tab: '디스플레이', control: '세션 녹화', field: 'recordSessions', value: true },
    { tab: '보안', control: '무인 접속 허용', field: 'allowUnattended', value: true },
  ])('the switch $control stores $field = $value and nothing else', ({ tab, control, field, value }) => {
    render(<SettingsScreen />);
    openTab(tab);
    const before = settings();

    fireEvent.click(screen.getByRole('switch', { name: control }));

    expect(updateCalls).toEqual([{ [field]: value }]);
    expect(settings()).toEqual({ ...before, [field]: value });
    expect(screen.getByRole('switch', { name: control })).toHaveAttribute('aria-checked', String(value));
  });

  it.each([
    ['high', '고화질'],
    ['medium', '중간'],
    ['low', '저화질'],
  ] as const)('choosing %s (%s) in 기본 화질 stores only displayQuality', (value, label) => {
    render(<SettingsScreen />);
    openTab('디스플레이');
    const select = screen.getByRole('combobox', { name: '기본 화질' }) as HTMLSelectElement;
    expect(select.value).toBe('auto');

    fireEvent.change(select, { target: { value } });

    expect(updateCalls).toEqual([{ displayQuality: value }]);
    expect(settings()).toEqual({ ...DEFAULT_SETTINGS, displayQuality: value });
    expect(within(select).getByRole('option', { name: label })).toHaveProperty('selected', true);
    expect(useAppStore.getState().sessionQuality).toBe('auto');
  });

  it('keeps 오디오 전송 on after switching to another tab and back', () => {
    render(<SettingsScreen />);
    openTab('디스플레이');
    fireEvent.click(screen.getByRole('switch', { name: '오디오 전송' }));
    openTab('보안');
    openTab('디스플레이');
    expect(screen.getByRole('switch', { name: '오디오 전송' })).toHaveAttribute('aria-checked', 'true');
  });

  it('shows the values already in the store', () => {
    useAppStore.setState({ settings: { ...DEFAULT_SETTINGS, recordSessions: true, displayQuality: 'low' } });
    render(<SettingsScreen />);
    openTab('디스플레이');
    expect(screen.getByRole('switch', { name: '세션 녹화' })).toHaveAttribute('aria-checked', 'true');
    expect(screen.getByRole('combobox', { name: '기본 화질' })).toHaveValue('low');
  });
});

describe('SettingsScreen unattended access', () => {
  it('shows three rows while off and inserts the password row second when turned on', () => {
    render(<SettingsScreen />);
    openTab('보안');
    expect(rowTitles()).toHaveLength(3);

    fireEvent.click(screen.getByRole('switch', { name: '무인 접속 허용' }));

    expect(rowTitles()).toEqual(['무인 접속 허용', '무인 접속 비밀번호', 'E2E 암호화', '2단계 인증']);
  });

  it('stores every intermediate text typed into the password field', () => {
    useAppStore.setState({ settings: { ...DEFAULT_SETTINGS, allowUnattended: true } });
    render(<SettingsScreen />);
    openTab('보안');
    for (const text of ['s', 'se', 'sec']) fireEvent.input(passwordField(), { target: { value: text } });

    expect(updateCalls).toEqual([{ unattendedPassword: 's' }, { unattendedPassword: 'se' }, { unattendedPassword: 'sec' }]);
    expect(settings().unattendedPassword).toBe('sec');
  });

  it('keeps the stored password while the row is hidden and shows it again when turned on', () => {
    useAppStore.setState({ settings: { ...DEFAULT_SETTINGS, allowUnattended: true, unattendedPassword: 'keep-me' } });
    render(<SettingsScreen />);
    openTab('보안');
    const toggle = screen.getByRole('switch', { name: '무인 접속 허용' });

    fireEvent.click(toggle);
    expect(screen.queryByPlaceholderText('비밀번호 입력')).toBeNull();
    expect(settings().unattendedPassword).toBe('keep-me');

    fireEvent.click(toggle);
    expect(passwordField().value).toBe('keep-me');
  });

  it('masks the password until the eye button is pressed, and again after the tab is reopened', () => {
    useAppStore.setState({ settings: { ...DEFAULT_SETTINGS, allowUnattended: true, unattendedPassword: 'hidden' } });
    render(<SettingsScreen />);
    openTab('보안');
    expect(passwordField()).toHaveAttribute('type', 'password');

    fireEvent.click(screen.getByRole('button', { name: '비밀번호 보기' }));
    expect(passwordField()).toHaveAttribute('type', 'text');
    fireEvent.click(screen.getByRole('button', { name: '비밀번호 숨기기' }));
    expect(passwordField()).toHaveAttribute('type', 'password');

    fireEvent.click(screen.getByRole('button', { name: '비밀번호 보기' }));
    openTab('일반');
    openTab('보안');
    expect(passwordField()).toHaveAttribute('type', 'password');
  });
});

describe('SettingsScreen unbound controls', () => {
  function expectStoreUntouched(before: AppSettings) {
    expect(updateCalls).toEqual([]);
    expect(settings()).toBe(before);
  }

  it.each([
    ['일반', '알림'],
    ['네트워크', '직접 연결 우선'],
  ])('the fixed switch %s/%s stays on and stores nothing', (tab, name) => {
    render(<SettingsScreen />);
    openTab(tab);
    const before = settings();
    const toggle = screen.getByRole('switch', { name });

    fireEvent.click(toggle);
    fireEvent.click(toggle);

    expect(toggle).toHaveAttribute('aria-checked', 'true');
    expectStoreUntouched(before);
  });

  it('choosing English changes only the select, and it starts on 한국어 again when reopened', () => {
    render(<SettingsScreen />);
    const before = settings();
    expect(screen.getByRole('combobox', { name: '언어' })).toHaveValue('ko');

    fireEvent.change(screen.getByRole('combobox', { name: '언어' }), { target: { value: 'en' } });
    expect(screen.getByRole('combobox', { name: '언어' })).toHaveValue('en');
    expectStoreUntouched(before);
    expect(screen.getByRole('tab', { name: '일반' })).toBeInTheDocument();

    openTab('정보');
    openTab('일반');
    expect(screen.getByRole('combobox', { name: '언어' })).toHaveValue('ko');
  });

  it.each([
    ['시그널링 서버', 'signal.quorvane.local'],
    ['릴레이 서버', 'relay.quorvane.local'],
    ['포트', '21116'],
  ])('the network field %s keeps typing while shown and starts on %s again', (name, preset) => {
    render(<SettingsScreen />);
    openTab('네트워크');
    const before = settings();
    expect(screen.getByRole('textbox', { name })).toHaveValue(preset);

    fireEvent.input(screen.getByRole('textbox', { name }), { target: { value: 'typed' } });
    expect(screen.getByRole('textbox', { name })).toHaveValue('typed');
    expectStoreUntouched(before);

    openTab('일반');
    openTab('네트워크');
    expect(screen.getByRole('textbox', { name })).toHaveValue(preset);
  });

  it.each([
    ['보안', '설정'],
    ['정보', '업데이트 확인'],
    ['정보', 'GitHub'],
    ['정보', '라이선스'],
  ])('pressing %s/%s changes nothing', (tab, button) => {
    const { container } = render(<SettingsScreen />);
    openTab(tab);
    const before = settings();
    const html = container.innerHTML;

    fireEvent.click(within(screen.getByRole('tabpanel')).getByRole('button', { name: button }));

    expect(container.innerHTML).toBe(html);
    expectStoreUntouched(before);
  });
});
