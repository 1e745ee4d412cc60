export interface ShownMessage {
  id: string;
  sender: 'local' | 'remote';
  text: string;
  time: string;
}

export const SEEDED_CONVERSATION: readonly ShownMessage[] = [
  { id: '1', sender: 'remote', text: '안녕하세요! 서버 설정 도움이 필요합니다.', time: '오후 2:30' },
  { id: '2', sender: 'local', text: '네, 어떤 설정이 필요하신가요?', time: '오후 2:31' },
  {
    id: '3',
    sender: 'remote',
    text: '방화벽 포트 설정 좀 봐주세요. 21116~21119 포트가 열려있어야 할 것 같은데 확인이 안됩니다.',
    time: '오후 2:32',
  },
  { id: '4', sender: 'local', text: '확인해보겠습니다. 잠시만요.', time: '오후 2:33' },
  { id: '5', sender: 'local', text: '포트 확인했습니다. 21116만 열려있고 나머지는 닫혀있네요. 지금 열어드리겠습니다.', time: '오후 2:35' },
  { id: '6', sender: 'remote', text: '감사합니다! 🙏', time: '오후 2:36' },
];
