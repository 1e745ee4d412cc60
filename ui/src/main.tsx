import { render } from 'preact';
import './styles/index.css';

function Placeholder() {
  return <div class="p-6 text-primary-400">Quorvane Lite</div>;
}

render(<Placeholder />, document.getElementById('root')!);
