// A static file server for the site folder, on a free port of 127.0.0.1, for the browser
// tests and the benchmark (pages load their WebAssembly by fetch, which file: URLs refuse).
// Options play the hosts a student meets: `types` overrides the Content-Type by extension
// (a host that sends .wasm as application/octet-stream), `hold(path)` may return a promise
// that delays the answer (a slow network), `missing` lists paths answered with 404.
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize } from 'node:path';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript',
  '.wasm': 'application/wasm',
  '.svg': 'image/svg+xml',
  '.css': 'text/css',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
};

export async function serveSite(root, { types = {}, hold, missing = [] } = {}) {
  const server = createServer(async (request, response) => {
    const path = normalize(decodeURIComponent(new URL(request.url, 'http://x').pathname));
    const file = join(root, path.endsWith('/') ? `${path}index.html` : path);
    try {
      if (missing.includes(path)) throw new Error('missing');
      await hold?.(path);
      const body = await readFile(file);
      const ext = extname(file);
      response.writeHead(200, { 'Content-Type': types[ext] ?? TYPES[ext] ?? 'application/octet-stream' });
      response.end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return { url: `http://127.0.0.1:${server.address().port}/`, close: () => server.close() };
}
