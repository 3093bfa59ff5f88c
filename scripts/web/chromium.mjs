// Headless Chromium driven over its DevTools protocol on a pipe (no WebSocket client needed):
// pages, their console, script evaluation and touch input.
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

export class Chromium {
  // Starts Chromium with a profile of its own (so every run begins with empty storage) and a
  // window of `width` × `height`. WebGL runs on SwiftShader, Chromium's software GPU.
  static async launch({ width = 1280, height = 720, executable = 'chromium' } = {}) {
    const profile = mkdtempSync(join(tmpdir(), 'brawl-chromium-'));
    const args = [
      '--headless=new', '--no-sandbox', '--enable-unsafe-swiftshader', '--use-angle=swiftshader',
      '--remote-debugging-pipe', `--user-data-dir=${profile}`, `--window-size=${width},${height}`,
      '--no-first-run', '--no-default-browser-check', '--disable-gpu-sandbox', '--mute-audio',
      '--autoplay-policy=no-user-gesture-required', 'about:blank',
    ];
    // A process group of its own: Chromium's helper processes end with it.
    const child = spawn(executable, args, { stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe'], detached: true });
    const browser = new Chromium(child, profile);
    await browser.send('Target.setDiscoverTargets', { discover: true });
    return browser;
  }

  constructor(child, profile) {
    this.child = child;
    this.profile = profile;
    this.nextId = 1;
    this.pending = new Map();
    this.listeners = [];
    this.stderr = '';
    this.buffer = '';
    child.stderr.on('data', (chunk) => { this.stderr += chunk; });
    child.stdio[4].on('data', (chunk) => this.receive(chunk));
    this.exited = new Promise((resolve) => child.once('exit', resolve));
  }

  receive(chunk) {
    this.buffer += chunk.toString();
    let end;
    while ((end = this.buffer.indexOf('\0')) >= 0) {
      const message = JSON.parse(this.buffer.slice(0, end));
      this.buffer = this.buffer.slice(end + 1);
      if (message.id && this.pending.has(message.id)) {
        const { resolve, reject, method } = this.pending.get(message.id);
        this.pending.delete(message.id);
        if (message.error) {
          reject(new Error(`${method}: ${message.error.message}`));
        } else {
          resolve(message.result);
        }
      } else if (message.method) {
        for (const listener of this.listeners) {
          listener(message);
        }
      }
    }
  }

  send(method, params = {}, sessionId = undefined) {
    const id = this.nextId++;
    const message = { id, method, params };
    if (sessionId) {
      message.sessionId = sessionId;
    }
    return new Promise((resolve, reject) => {
      this.pending.set(id, { resolve, reject, method });
      this.child.stdio[3].write(JSON.stringify(message) + '\0');
    });
  }

  // A new tab, attached, with its console and errors collected.
  async newPage() {
    const { targetId } = await this.send('Target.createTarget', { url: 'about:blank' });
    const { sessionId } = await this.send('Target.attachToTarget', { targetId, flatten: true });
    const page = new Page(this, sessionId, targetId);
    await page.send('Runtime.enable');
    await page.send('Log.enable');
    await page.send('Page.enable');
    return page;
  }

  async close() {
    try {
      await Promise.race([this.send('Browser.close'), new Promise((r) => setTimeout(r, 3000))]);
    } catch {
      // Already gone.
    }
    try {
      process.kill(-this.child.pid, 'SIGKILL');
    } catch {
      // The group has ended already.
    }
    await this.exited;
    try {
      rmSync(this.profile, { recursive: true, force: true, maxRetries: 10, retryDelay: 100 });
    } catch (error) {
      console.error(`warning: cannot remove Chromium's profile ${this.profile}: ${error.message}`);
    }
  }
}

class Page {
  constructor(browser, sessionId, targetId) {
    this.browser = browser;
    this.sessionId = sessionId;
    this.targetId = targetId;
    // Every console line and error of the page, in order: { level, text }.
    this.console = [];
    this.waiters = [];
    browser.listeners.push((message) => {
      if (message.sessionId !== sessionId) {
        return;
      }
      const entry = consoleEntry(message);
      if (entry) {
        this.console.push(entry);
        this.waiters = this.waiters.filter((waiter) => !waiter(entry));
      }
    });
  }

  send(method, params = {}) {
    return this.browser.send(method, params, this.sessionId);
  }

  // Closes the tab; what its console said stays readable.
  async close() {
    await this.browser.send('Target.closeTarget', { targetId: this.targetId });
  }

  async goto(url) {
    await this.send('Page.navigate', { url });
  }

  async reload() {
    await this.send('Page.reload', { ignoreCache: false });
  }

  async evaluate(expression) {
    const { result, exceptionDetails } = await this.send('Runtime.evaluate', { expression, returnByValue: true });
    if (exceptionDetails) {
      throw new Error(`the page could not evaluate ${expression}: ${exceptionDetails.text}`);
    }
    return result.value;
  }

  // Resolves with the first console line (from now on) that `matches`, or fails after `seconds`.
  waitForConsole(matches, seconds, what) {
    return new Promise((resolve, reject) => {
      const timer = setTimeout(() => reject(new Error(`no ${what} within ${seconds} s`)), seconds * 1000);
      this.waiters.push((entry) => {
        if (!matches(entry.text)) {
          return false;
        }
        clearTimeout(timer);
        resolve(entry.text);
        return true;
      });
    });
  }

  async waitFor(expression, seconds, what) {
    const until = Date.now() + seconds * 1000;
    for (;;) {
      const value = await this.evaluate(expression);
      if (value !== undefined && value !== null && value !== false) {
        return value;
      }
      if (Date.now() > until) {
        throw new Error(`no ${what} within ${seconds} s`);
      }
      await new Promise((r) => setTimeout(r, 100));
    }
  }

  // One finger (`with` 'touch') or the mouse's left button (`with` 'mouse') pressed at `from`,
  // moved to `to` in `steps` steps over about `ms`, and lifted.
  async drag(from, to, { with: device = 'touch', steps = 12, ms = 400 } = {}) {
    const touch = (p) => [{ x: p.x, y: p.y, id: 1, radiusX: 4, radiusY: 4, force: 1 }];
    const send = (phase, p) => (device === 'touch'
      ? this.send('Input.dispatchTouchEvent', { type: `touch${phase}`, touchPoints: phase === 'End' ? [] : touch(p) })
      : this.send('Input.dispatchMouseEvent', {
        type: { Start: 'mousePressed', Move: 'mouseMoved', End: 'mouseReleased' }[phase],
        x: p.x, y: p.y, button: 'left', buttons: phase === 'End' ? 0 : 1, clickCount: 1,
      }));
    await send('Start', from);
    for (let i = 1; i <= steps; ++i) {
      await new Promise((r) => setTimeout(r, ms / steps));
      await send('Move', { x: from.x + ((to.x - from.x) * i) / steps, y: from.y + ((to.y - from.y) * i) / steps });
    }
    await new Promise((r) => setTimeout(r, 100));
    await send('End', to);
  }
}

// The console line or error a protocol message tells of, if any.
function consoleEntry(message) {
  if (message.method === 'Runtime.consoleAPICalled') {
    const text = message.params.args.map((arg) => (arg.value !== undefined ? String(arg.value) : arg.description || '')).join(' ');
    return { level: message.params.type, text };
  }
  if (message.method === 'Runtime.exceptionThrown') {
    const details = message.params.exceptionDetails;
    return { level: 'error', text: `uncaught: ${details.exception?.description || details.text}` };
  }
  if (message.method === 'Log.entryAdded') {
    return { level: message.params.entry.level, text: `${message.params.entry.source}: ${message.params.entry.text}` };
  }
  return null;
}
