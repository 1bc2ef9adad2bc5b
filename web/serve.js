// A small static server for the page: loopback only, the right types for
// .wasm and the recording, nothing outside its folder.
// usage: node web/serve.js DIR [PORT]
'use strict';
const fs = require('fs');
const http = require('http');
const path = require('path');

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.cast': 'text/plain; charset=utf-8',
  '.png': 'image/png',
  '.txt': 'text/plain; charset=utf-8',
};

// Resolves with the listening server; port 0 takes a free one.
function serve(root, port) {
  root = path.resolve(root);
  const server = http.createServer((req, res) => {
    let name;
    try {
      name = decodeURIComponent(new URL(req.url, 'http://localhost').pathname);
    } catch {
      res.writeHead(400).end();
      return;
    }
    if (name.endsWith('/')) name += 'index.html';
    const file = path.join(root, path.normalize(name));
    if (file !== root && !file.startsWith(root + path.sep)) {
      res.writeHead(403).end();
      return;
    }
    fs.readFile(file, (err, data) => {
      if (err) {
        res.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found\n');
        return;
      }
      res.writeHead(200, {
        'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
        'Cache-Control': 'no-cache',
      });
      res.end(data);
    });
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => resolve(server));
  });
}

module.exports = { serve };

if (require.main === module) {
  const root = process.argv[2];
  const port = Number(process.argv[3] || 8034);
  if (!root || !fs.existsSync(path.join(root, 'index.html'))) {
    console.error('serve.js: no page in ' + root + ' (build it with make web)');
    process.exit(2);
  }
  serve(root, port).then(
    (server) => console.log('The page is at http://127.0.0.1:' + server.address().port + '/ (Ctrl+C stops)'),
    (err) => { console.error('serve.js: ' + err.message); process.exit(1); });
}
