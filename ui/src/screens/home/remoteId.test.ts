import { describe, expect, it } from 'vitest';
import { formatRemoteId, isCompleteRemoteId } from './remoteId';

describe('formatRemoteId', () => {
  it.each([
    { typed: '', stored: '' },
    { typed: '1', stored: '1' },
    { typed: '12a3', stored: '123' },
    { typed: '1234', stored: '123 4' },
    { typed: '123456789', stored: '123 456 789' },
    { typed: '123456789012', stored: '123 456 789' },
    { typed: '123-456-789', stored: '123 456 789' },
    { typed: '123 45', stored: '123 45' },
    { typed: '12345', stored: '123 45' },
    { typed: '123 456 7890', stored: '123 456 789' },
    { typed: ' 0 1 2 ', stored: '012' },
    { typed: 'abc', stored: '' },
    { typed: '١٢٣', stored: '' },
  ])('stores "$typed" as "$stored"', ({ typed, stored }) => {
    expect(formatRemoteId(typed)).toBe(stored);
  });

  it('brings back a deleted blank on the next formatting', () => {
    expect(formatRemoteId('123456 789')).toBe('123 456 789');
  });
});

describe('isCompleteRemoteId', () => {
  it.each([
    { id: '123 456 78', complete: false },
    { id: '123 456 789', complete: true },
    { id: '123456789', complete: true },
    { id: '', complete: false },
  ])('"$id" complete: $complete', ({ id, complete }) => {
    expect(isCompleteRemoteId(id)).toBe(complete);
  });
});
