// `./run web`: the built site at http://127.0.0.1:<port>/, its files compressed as a host
// that serves precompressed files would send them.
//   node tools/web/serve_site.mjs <site dir> [port]
import { serveSite } from '../../tests/web/site_server.mjs';

const [root, port = '8080'] = process.argv.slice(2);
const site = await serveSite(root, { port: Number(port) });
console.log(`Serving ${root} at ${site.url} (Ctrl+C stops)`);
