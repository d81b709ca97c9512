// A static file server for the site folder, on a free port of 127.0.0.1, for the browser
// tests, the benchmarks and `./run web` (pages load their WebAssembly by fetch, which file:
// URLs refuse). Like a host that serves precompressed files, it answers with <file>.br or
// <file>.gz and their Content-Encoding where the browser accepts it and the file is there.
// Options play the hosts a student meets: `types` overrides the Content-Type by extension
// (a host that sends .wasm as application/octet-stream), `hold(path)` may return a promise
// that delays the answer (a slow network), `missing` lists paths answered with 404,
// `compressed: false` serves every file as it is, and `served` (an array) gets each path
// once its answer has been sent, in that order; `port` is a fixed port instead of a free one.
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
  '.txt': 'text/plain; charset=utf-8',
};

// The encodings a host prefers, with the suffix of their files.
const ENCODINGS = [['br', '.br'], ['gzip', '.gz']];

function accepted(request) {
  const header = request.headers['accept-encoding'] ?? '';
  return new Set(header.split(',').map((part) => part.split(';')[0].trim().toLowerCase()));
}

// The body to send and its encoding: the first precompressed copy the browser accepts.
async function body(file, request, compressed) {
  if (compressed) {
    const accepts = accepted(request);
    for (const [encoding, suffix] of ENCODINGS) {
      if (!accepts.has(encoding)) continue;
      try {
        return { bytes: await readFile(file + suffix), encoding };
      } catch { /* not there: the next, or the file itself */ }
    }
  }
  return { bytes: await readFile(file), encoding: null };
}

export async function serveSite(root, { types = {}, hold, missing = [], compressed = true, served, port = 0 } = {}) {
  const server = createServer(async (request, response) => {
    const path = normalize(decodeURIComponent(new URL(request.url, 'http://x').pathname));
    const file = join(root, path.endsWith('/') ? `${path}index.html` : path);
    try {
      if (missing.includes(path)) throw new Error('missing');
      await hold?.(path);
      const { bytes, encoding } = await body(file, request, compressed);
      const ext = extname(file);
      const headers = { 'Content-Type': types[ext] ?? TYPES[ext] ?? 'application/octet-stream', Vary: 'Accept-Encoding' };
      if (encoding) headers['Content-Encoding'] = encoding;
      response.writeHead(200, headers);
      response.end(bytes, () => served?.push(path));
    } catch {
      response.writeHead(404).end();
    }
  });
  await new Promise((resolve) => server.listen(port, '127.0.0.1', resolve));
  return { url: `http://127.0.0.1:${server.address().port}/`, close: () => server.close() };
}
