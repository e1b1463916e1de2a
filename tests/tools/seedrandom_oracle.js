/*
 * The expected table of VESK\SeedRandom, from the npm package seedrandom
 * itself, in the format that tests/lib/tables.inc describes and replays,
 * each case on a new seedrandom(SEED). An integer seed is the JavaScript
 * number nearest to it, as seedrandom(n) receives it. Run by
 * tests/tools/language-tables.sh, with the package's folder:
 *
 *     node tests/tools/seedrandom_oracle.js SEEDRANDOM_DIR > tests/12-languages/seedrandom.table
 *
 * range(min, max) is what JavaScript code writes, min + Math.floor(rng() *
 * (max - min + 1)), for counts up to 2^53; the sum is taken exactly (BigInt),
 * which is JavaScript's own sum wherever min and max are safe integers. For
 * more values ("rangeWide") the rule is vesk's: the same product of rng()
 * and the count, floored exactly, written out here over the package's rng().
 * The package's own methods are ".METHOD(VALUES)" steps, their arguments and
 * results table values (value() below): rng.double(), rng.state() of
 * seedrandom(seed, {state: true}), and fromState(STATE), which vesk names
 * what the package writes seedrandom('', {state: STATE}).
 */
'use strict';
const folder = require('path').resolve(process.argv[2], 'node_modules/seedrandom');
const seedrandom = require(folder);
const md5 = (text) => require('crypto').createHash('md5').update(text).digest('hex');
const version = require(`${folder}/package.json`).version;

const MIN = -(2n ** 63n);
const MAX = 2n ** 63n - 1n;
const P31 = 2n ** 31n;
const P53 = 2n ** 53n;

const INT_SEEDS = [
    0n, 1n, -1n, MIN, MAX, 42n,
    // past 2^53, where JavaScript rounds the number and writes it its own way
    P53 - 1n, P53, P53 + 1n, -(P53 + 1n), P53 + 3n, 2n ** 54n + 1n, 2n ** 60n, 2n ** 62n, -(2n ** 62n),
    10n ** 15n + 1n, 10n ** 17n, 10n ** 18n, 999999999999999999n, 12345678901234567n, 123456789012345678n,
    // random ones
    20260101n, -2718281828459045235n, 7385920173648503n, 3141592653n,
];

const STRING_SEEDS = [
    '', 'hello.', '42', 'a', 'The quick brown fox jumps over the lazy dog',
    'seed-'.repeat(60),                       // longer than the 256-byte key
    'héllo wörld', 'Ångström café crème brûlée', '乱数の種と日本語', '随机数种子',
    '🎲 dice 🎲', 'a🎉b😀c', '\u0000', 'tab\there', 'ÿ\u00ff\u0100\u07ff\u0800\uffff',
];

/* Counts of one value, 2^31 - 1, 2^31, 2^53, and past 2^53. */
const RANGES = [
    [1n, 6n], [0n, 9n], [-1000n, 1000n], [5n, 5n], [MIN, MIN], [MAX, MAX],
    [0n, P31 - 2n], [0n, P31 - 1n], [-P31, P31 - 1n], [0n, 2n ** 32n],
    [0n, P53 - 1n], [-P53, -1n], [MAX - P53 + 1n, MAX], [MIN, MIN + P53 - 1n],
    [0n, P53], [-5n, 2n ** 60n], [MIN, -1n], [0n, MAX], [MIN, MAX],
];

const hex = (d) => {
    const view = new DataView(new ArrayBuffer(8));
    view.setFloat64(0, d);
    return view.getBigUint64(0).toString(16).padStart(16, '0');
};

const isSafe = (n) => n >= -(P53 - 1n) && n <= P53 - 1n;

/* x * count floored exactly, x a double in [0, 1). */
function floorExact(x, count) {
    if (x === 0) {
        return 0n;
    }
    const view = new DataView(new ArrayBuffer(8));
    view.setFloat64(0, x);
    const bits = view.getBigUint64(0);
    const exponent = Number((bits >> 52n) & 0x7ffn);
    const mantissa = (bits & (2n ** 52n - 1n)) | (exponent ? 2n ** 52n : 0n);
    const shift = 1075n - BigInt(exponent || 1);
    return (mantissa * count) >> shift;
}

function range(rng, min, max) {
    const count = max - min + 1n;
    if (count <= P53) {
        if (isSafe(min) && isSafe(max)) {
            const a = Number(min), b = Number(max);
            return String(a + Math.floor(rng() * (b - a + 1)));
        }
        return String(min + BigInt(Math.floor(rng() * Number(count))));
    }
    return String(min + floorExact(rng(), count));
}

/* A float result, written as f:HEX; other numbers are integers. */
class Float {
    constructor(x) {
        this.x = x;
    }
}

/* A JavaScript value as a table value: integers in decimal, Floats as
 * f:HEX of their IEEE bits, strings as s:HEX of their UTF-8, null, true and
 * false, arrays as [...], other objects as {KEY:VALUE,...} in their own key
 * order, a generator (a function) as "object". */
function value(v) {
    if (v === null || v === undefined || typeof v === 'boolean') {
        return String(v ?? null);
    }
    if (v instanceof Float) {
        return `f:${hex(v.x)}`;
    }
    if (typeof v === 'number' || typeof v === 'bigint') {
        if (!Number.isInteger(Number(v))) {
            throw new Error(`${v} is no integer`);
        }
        return String(v);
    }
    if (typeof v === 'string') {
        return `s:${Buffer.from(v, 'utf8').toString('hex')}`;
    }
    if (typeof v === 'function') {
        return 'object';
    }
    if (Array.isArray(v)) {
        return `[${v.map(value).join(',')}]`;
    }
    return `{${Object.entries(v).map(([k, item]) => `${value(k)}:${value(item)}`).join(',')}}`;
}

/* The step .NAME(ARGS)*N of a case: call(held), n times, where held.rng is
 * the case's generator, which a call may replace. */
const method = (name, args, call, n = 1) =>
    [`.${name}(${args.map(value).join(',')})${n > 1 ? `*${n}` : ''}`,
     (held) => Array.from({length: n}, () => value(call(held))).join(' ')];

/* One case of steps on the generator make() gives. */
function stepsLine(seedText, make, steps) {
    const held = {rng: make()};
    const results = steps.map(([, result]) => result(held));
    process.stdout.write(`${seedText}\t${steps.map(([step]) => step).join(';')}\t${results.join(';')}\n`);
}

const repeat = (count, call) => Array.from({length: count}, call).join(' ');
const next = (rng) => String(rng.int32() >>> 1);
const next64 = (rng) => String((BigInt(rng.int32() >>> 0) << 32n | BigInt(rng.int32() >>> 0)) >> 1n);

function shuffle(rng, a) {
    for (let i = a.length - 1; i > 0; i--) {
        const j = Math.floor(rng() * (i + 1));
        [a[i], a[j]] = [a[j], a[i]];
    }
    return a;
}

const list = (n) => Array.from({length: n}, (_, i) => i + 1);
const letters = Buffer.from('abcdefghijklmnopqrstuvwxyz').toString('hex');
const bytes = (hex) => hex.match(/../g);

function cases(seedText, make) {
    const line = (steps, results) => process.stdout.write(`${seedText}\t${steps}\t${results}\n`);
    let rng = make();
    line('nextFloat*5', repeat(5, () => hex(rng())));
    rng = make();
    line('int32*4', repeat(4, () => String(rng.int32())));
    rng = make();
    line('quick*4', repeat(4, () => hex(rng.quick())));
    rng = make();
    line('next*4', repeat(4, () => next(rng)));
    rng = make();
    line('next64*3', repeat(3, () => next64(rng)));
    for (const [min, max] of RANGES) {
        rng = make();
        const name = max - min + 1n > P53 ? 'rangeWide' : 'range';
        line(`${name}(${min},${max})*3`, repeat(3, () => range(rng, min, max)));
    }
    rng = make();
    line('shuffle(12);shuffle(12);next*2',
         [shuffle(rng, list(12)).join(','), shuffle(rng, list(12)).join(','), repeat(2, () => next(rng))].join(';'));
    rng = make();
    line('shuffleDigest(1000);next*2', [md5(shuffle(rng, list(1000)).join(',')), repeat(2, () => next(rng))].join(';'));
    rng = make();
    line(`strShuffle(${letters});strShuffle(6162)`,
         [shuffle(rng, bytes(letters)).join(''), shuffle(rng, bytes('6162')).join('')].join(';'));
    rng = make();
    line('next;range(1,6)*2;next64;nextFloat;quick;int32;shuffle(5)',
         [next(rng), repeat(2, () => range(rng, 1n, 6n)), next64(rng), hex(rng()), hex(rng.quick()),
          String(rng.int32()), shuffle(rng, list(5)).join(',')].join(';'));
}

/* The saved state: state() after seeding and after draws, and the states
 * node writes continued in PHP (fromState()), to the state after them. */
const STATE_SEEDS = [0n, 42n, -1n, MAX, 'hello.', '', '🎲 dice 🎲'];

const draw = (name, call, n = 1) =>
    [n > 1 ? `${name}*${n}` : name, (held) => repeat(n, () => call(held.rng))];

function stateCases(seedText, make) {
    const stateful = () => make({state: true});
    stepsLine(seedText, stateful, [
        method('state', [], (h) => h.rng.state()), draw('nextFloat', (rng) => hex(rng()), 2),
        method('int32', [], (h) => h.rng.int32()), method('state', [], (h) => h.rng.state()),
    ]);
    const rng = stateful();
    for (let k = 0; k < 3 + seedText.length; k++) {
        rng.quick();
    }
    rng();
    const saved = rng.state();
    stepsLine(seedText, stateful, [
        method('fromState', [saved], (h) => (h.rng = seedrandom('', {state: saved}))),
        draw('nextFloat', (r) => hex(r()), 2), method('double', [], (h) => new Float(h.rng.double())),
        draw('int32', (r) => String(r.int32())), method('state', [], (h) => h.rng.state()),
    ]);
}

process.stdout.write(`# VESK\\SeedRandom: seedrandom ${version} (ARC4) under node\n`);
const seeded = (seed) => (options) => seedrandom(typeof seed === 'bigint' ? Number(seed) : seed, options);
for (const seed of [...INT_SEEDS, ...STRING_SEEDS]) {
    const seedText = typeof seed === 'bigint' ? String(seed) : JSON.stringify(seed);
    const make = seeded(seed);
    cases(seedText, () => make());
    stepsLine(seedText, () => make(), [method('double', [], (h) => new Float(h.rng.double()), 3),
                                       draw('nextFloat', (rng) => hex(rng()))]);
    if (STATE_SEEDS.includes(seed)) {
        stateCases(seedText, make);
    }
}
