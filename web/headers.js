// The library's reference for the page: the native build's reference.html,
// whose links to the headers (../include/X#L12) point outside the page, is
// copied with those links turned to pages of the headers shipped beside
// it (include/X.html#L12), each line of a header its own anchor.
// usage: node web/headers.js REFERENCE_HTML SOURCE_DIR PAGE_DIR
'use strict';
const fs = require('fs');
const path = require('path');

const [reference, source, page] = process.argv.slice(2);
if (!reference || !source || !page) {
  console.error('usage: node web/headers.js REFERENCE_HTML SOURCE_DIR PAGE_DIR');
  process.exit(2);
}

const escape = (s) => s.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;').replace(/"/g, '&quot;');

function headerPage(name, text) {
  const up = '../'.repeat(name.split('/').length - 1);
  const lines = text.replace(/\n$/, '').split('\n').map((line, i) =>
    `<span id="L${i + 1}"><a href="#L${i + 1}">${i + 1}</a>${escape(line)}\n</span>`);
  return `<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<link rel="icon" href="data:,">
<title>${escape(name)}</title>
<style>
body { background: #1c1c1c; color: #d0d0d0; font: 15px/1.4 sans-serif; margin: 1em; }
a { color: #8cb4ff; }
pre { font: 13px/1.35 "DejaVu Sans Mono", "Liberation Mono", monospace; overflow-x: auto; }
pre a { display: inline-block; width: 4em; margin-right: 1em; text-align: right; color: #707070; text-decoration: none; }
pre span:target { background: #3a3a1c; }
</style>
</head>
<body>
<p><a href="${up}reference.html">The library's reference</a> · ${escape(name)}</p>
<pre>${lines.join('')}</pre>
</body>
</html>
`;
}

const html = fs.readFileSync(reference, 'utf8');
const linked = new Set();
const out = html.replace(/href="\.\.\/(include\/[^"#]+\.h)(#L\d+)?"/g, (whole, name, line) => {
  linked.add(name);
  return `href="${name}.html${line || ''}"`;
});
for (const name of linked) {
  const text = fs.readFileSync(path.join(source, name), 'utf8');
  const target = path.join(page, name + '.html');
  fs.mkdirSync(path.dirname(target), { recursive: true });
  fs.writeFileSync(target, headerPage(name, text));
}
fs.writeFileSync(path.join(page, 'reference.html'), out);
