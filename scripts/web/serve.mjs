// Serves the files of one folder over HTTP (the web build), with the types browsers need to
// stream WebAssembly. Usage: node serve.mjs FOLDER [PORT] [HOST]; port 0 picks a free one.
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { pathToFileURL } from 'node:url';

const Types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.json': 'application/json',
  '.png': 'image/png',
};

// Starts serving `folder`; resolves to the server once it listens. `routes` maps a path to a
// handler of its own (request, response), for a test's stand-in of another service.
export function serveFolder(folder, port, host, routes = {}) {
  const root = resolve(folder);
  const server = createServer(async (request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://page').pathname);
    if (routes[path]) {
      routes[path](request, response);
      return;
    }
    const file = normalize(join(root, path === '/' ? '/brawl.html' : path));
    if (file !== root && !file.startsWith(root + sep)) {
      response.writeHead(403).end();
      return;
    }
    try {
      const body = await readFile(file);
      response.writeHead(200, {
        'Content-Type': Types[extname(file)] || 'application/octet-stream',
        'Cache-Control': 'no-cache',
      });
      response.end(body);
    } catch {
      response.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found\n');
    }
  });
  return new Promise((resolveServer, reject) => {
    server.once('error', reject);
    server.listen(port, host, () => resolveServer(server));
  });
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  const [folder = 'build/web', port = '8080', host = '127.0.0.1'] = process.argv.slice(2);
  const server = await serveFolder(folder, Number(port), host);
  console.log(`serving ${folder} on http://${host}:${server.address().port}/brawl.html`);
}
