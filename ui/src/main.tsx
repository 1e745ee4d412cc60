import { render } from 'preact';
import { Router } from 'wouter-preact';
import { ConnectionController } from './app/ConnectionController';
import './styles/index.css';

render(
  <Router>
    <ConnectionController />
  </Router>,
  document.getElementById('root')!,
);
