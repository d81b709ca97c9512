// The inspector's opening in the page (a benchmark: run by `./run bench`, never by a test).
//   node bench/web/inspector_bench.mjs <site dir>
// From Ctrl+I on the control that shows a number to the frame after the one that shows the
// inspector, i.e. until it has been painted: the run's record made on first inspection
// (Quindle1's 2^21 passes), the inspection, the window filled, laid out and shown. Each
// round runs the program again first, untimed, so that every opening records its run; the
// frame is asked for as soon as one is needed (no frame-rate limit, no vsync). Target: at
// most 50 ms.
import { launchChromium } from '../../tests/web/browser.mjs';
import { serveSite } from '../../tests/web/site_server.mjs';

const [siteDir] = process.argv.slice(2);
const ROUNDS = 15;
const TARGET_MS = 50;
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

// Each case: the run's button, the control inspected, and where the caret goes in a memo.
const CASES = [
  { id: 'zelvar', run: 'Button1', control: 'Memo1', what: 'the last line, single' },
  { id: 'quindle2', run: 'Button1', control: 'EditSum', what: 'Sum after Run Single' },
  { id: 'quindle1', run: 'Button1', control: 'Edit2', what: 'Sum, its run recorded' },
];

const site = await serveSite(siteDir);
const browser = await launchChromium({ args: ['--disable-frame-rate-limit', '--disable-gpu-vsync'] });
let missed = false;
console.log('Ctrl+I to the painted inspector (median of %d; target at most %d ms)', ROUNDS, TARGET_MS);
for (const c of CASES) {
  const page = await browser.newPage();
  await page.setViewport({ width: 1400, height: 900 });
  await page.goto(`${site.url}${c.id}.html`);
  await page.waitForSelector('section.form-window:not([hidden])');
  const open = [], again = [];
  for (let i = 0; i < ROUNDS; ++i) {
    const [first, second] = await page.evaluate(async ({ run, control }) => {
      const painted = () => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve)));
      const ctrlI = (element) => element.dispatchEvent(new KeyboardEvent('keydown',
        { key: 'i', code: 'KeyI', ctrlKey: true, bubbles: true, cancelable: true }));
      const escape = () => document.activeElement.dispatchEvent(new KeyboardEvent('keydown',
        { key: 'Escape', code: 'Escape', bubbles: true, cancelable: true }));
      const time = async () => {
        const target = document.getElementById(control);
        target.focus();
        if (target.tagName === 'TEXTAREA') target.setSelectionRange(target.value.length - 2, target.value.length - 2);
        const start = performance.now();
        ctrlI(target);
        if (document.getElementById('Inspector')?.hidden !== false) throw new Error('the inspector did not open');
        await painted();
        const ms = performance.now() - start;
        escape();
        await painted();
        return ms;
      };
      document.getElementById(run).click();
      await painted();
      return [await time(), await time()];
    }, c);
    open.push(first);
    again.push(second);
  }
  const ms = median(open);
  missed ||= ms > TARGET_MS;
  console.log(`  ${c.id.padEnd(9)} ${c.what}: ${ms.toFixed(1)} ms; opened again on the same run ${median(again).toFixed(1)} ms`);
  await page.close();
}
await browser.close();
site.close();
process.exitCode = missed ? 1 : 0;
