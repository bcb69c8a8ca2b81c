// A real nginx on a free 127.0.0.1 port serving the built site, with the build's brotli and gzip
// copies as a production host would send them; started and stopped by the tests themselves.
import { spawn } from 'node:child_process';
import { existsSync, mkdtempSync, writeFileSync, readFileSync, rmSync } from 'node:fs';
import { createServer } from 'node:net';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

// Debian's module for nginx that sends a file's .br copy to a browser that takes brotli
// (libnginx-mod-http-brotli-static, which scripts/deps.sh --test installs).
const brotliModule = '/usr/lib/nginx/modules/ngx_http_brotli_static_module.so';

function freePort() {
  return new Promise((resolve, reject) => {
    const probe = createServer();
    probe.once('error', reject);
    probe.listen(0, '127.0.0.1', () => {
      const { port } = probe.address();
      probe.close(() => resolve(port));
    });
  });
}

async function waitForPort(port, nginx, errorLog) {
  for (let i = 0; i < 100; i++) {
    if (nginx.exitCode !== null) break;
    try {
      const response = await fetch(`http://127.0.0.1:${port}/`);
      if (response.ok) return;
    } catch {
      // not listening yet
    }
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  let log = '';
  try { log = readFileSync(errorLog, 'utf8'); } catch { /* none written */ }
  throw new Error(`nginx did not start on port ${port}: ${log}`);
}

// `cacheControl: false` serves with nginx's default headers (Last-Modified, no Cache-Control), as
// a host that nobody configured does.
export async function startSite(root, { cacheControl = true } = {}) {
  const port = await freePort();
  const dir = mkdtempSync(join(tmpdir(), 'twinless-web-nginx-'));
  const errorLog = join(dir, 'error.log');
  const brotli = existsSync(brotliModule);
  writeFileSync(join(dir, 'nginx.conf'), `
${brotli ? `load_module ${brotliModule};` : ''}
daemon off;
master_process off;
pid ${dir}/nginx.pid;
error_log ${errorLog} warn;
events { worker_connections 64; }
http {
  access_log off;
  client_body_temp_path ${dir}/body;
  proxy_temp_path ${dir}/proxy;
  fastcgi_temp_path ${dir}/fastcgi;
  uwsgi_temp_path ${dir}/uwsgi;
  scgi_temp_path ${dir}/scgi;
  types {
    text/html html; text/javascript js; application/wasm wasm; image/png png;
    application/manifest+json webmanifest; image/svg+xml svg;
  }
  default_type application/octet-stream;
  gzip on;
  ${brotli ? 'brotli_static on;' : ''}
  gzip_static on;   # the build's precompressed copies, as the site config in deploy/nginx serves them
  gzip_comp_level 6;
  gzip_min_length 256;
  gzip_types text/javascript application/wasm application/manifest+json image/svg+xml application/octet-stream;
  server {
    listen 127.0.0.1:${port};
    root ${root};
    location / { ${cacheControl ? 'add_header Cache-Control "no-cache";' : ''} }
  }
}
`);
  const nginx = spawn('nginx', ['-p', dir, '-c', join(dir, 'nginx.conf')], { stdio: 'ignore' });
  await waitForPort(port, nginx, errorLog);
  return {
    url: `http://127.0.0.1:${port}/`,
    async stop() {
      if (nginx.exitCode === null) {
        const exited = new Promise((resolve) => nginx.once('exit', resolve));
        nginx.kill('SIGTERM');
        await exited;
      }
      rmSync(dir, { recursive: true, force: true });
    },
  };
}
