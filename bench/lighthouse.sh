#!/usr/bin/env bash
# Lighthouse on the page (build-web/, from scripts/build-web.sh) as
# scripts/serve-web.sh serves it: three runs in Debian's Chromium, each run's
# four scores, largest contentful paint and total blocking time, then the
# median of each. The scores move with the machine's load: a benchmark, not a
# test. Lighthouse comes pinned from bench/lighthouse/package-lock.json.
#
#   bench/lighthouse.sh [mobile|desktop] [RUNS]     # mobile and 3 unless given
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
profile=${1:-mobile}
runs=${2:-3}

scripts/install-web-deps.sh lighthouse >/dev/null
[ -s build-web/index.html ] || { echo "lighthouse: run scripts/build-web.sh first" >&2; exit 1; }

work=$(mktemp -d)
python3 scripts/serve_static.py build-web 0 >"$work/server" &
server=$!
trap 'kill $server; rm -rf "$work"' EXIT
until url=$(grep -o 'http://[^ ]*' "$work/server" 2>/dev/null); do sleep 0.1; done

preset=()
[ "$profile" = desktop ] && preset=(--preset=desktop)
export CHROME_PATH=/usr/bin/chromium
for i in $(seq "$runs"); do
    bench/lighthouse/node_modules/.bin/lighthouse "$url" "${preset[@]}" --quiet \
        --only-categories=performance,accessibility,best-practices,seo \
        --chrome-flags="--headless=new --no-sandbox --disable-gpu" \
        --output=json --output-path="$work/run$i.json" >/dev/null 2>"$work/run$i.log" ||
        { cat "$work/run$i.log" >&2; exit 1; }
done
node - "$profile" "$work"/run*.json <<'JS'
const fs = require('fs');
const [profile, ...files] = process.argv.slice(2);
const rows = files.map(f => {
    const r = JSON.parse(fs.readFileSync(f, 'utf8'));
    const c = r.categories, a = r.audits;
    return [c.performance.score, c.accessibility.score, c['best-practices'].score, c.seo.score,
            a['largest-contentful-paint'].numericValue, a['total-blocking-time'].numericValue];
});
const show = r => `performance ${r[0].toFixed(2)}  accessibility ${r[1].toFixed(2)}  ` +
    `best practices ${r[2].toFixed(2)}  SEO ${r[3].toFixed(2)}  ` +
    `LCP ${(r[4] / 1000).toFixed(2)} s  TBT ${Math.round(r[5])} ms`;
rows.forEach((r, i) => console.log(`${profile} run ${i + 1}: ${show(r)}`));
const median = rows[0].map((_, k) => rows.map(r => r[k]).sort((x, y) => x - y)[Math.floor(rows.length / 2)]);
console.log(`${profile} median of ${rows.length}: ${show(median)}`);
JS
