// A check run by the page's build: what the page's script and the game's
// worker send and read agrees with the messages the game declares
// (PageProtocol.h, written into the page's tables by make_page_tables). Each
// side sends its messages as object literals {op: '...', ...fields}, with
// exactly the declared fields, and reads what it receives in one switch on the
// message's op, with a case for each message it receives and no other, whose
// cases (and the functions they hand the message to) read only declared
// fields and, between them, every one.
//
//   node check_page_protocol.js <page_tables.js> --page <file.js>... --worker <file.js>...
'use strict';
const acorn = require('acorn');
const fs = require('fs');
const vm = require('vm');

// Which groups of messages each side sends and receives.
const Sides = {
    page: {sends: ['inputs', 'pageReports'], receives: ['commands', 'workerMessages']},
    worker: {sends: ['commands', 'workerMessages'], receives: ['inputs', 'pageReports']},
};

const faults = [];

function fault(where, text) {
    faults.push((where ? where.file + ':' + where.loc.start.line + ': ' : '') + text);
}

function declaredProtocol(tablesFile) {
    const context = {};
    vm.runInNewContext(fs.readFileSync(tablesFile, 'utf8') + '\nthis.protocol = PasseriveProtocol;',
                       context);
    return context.protocol;
}

// The messages of the named groups, op to fields.
function messagesOf(protocol, groups) {
    const messages = new Map();
    for (const group of groups)
        for (const [op, fields] of Object.entries(protocol[group])) messages.set(op, fields);
    return messages;
}

// Every node of a tree, with the file it comes from and its parent, but
// those under a node that `visit` turns down.
function walk(node, file, visit) {
    if (!node || typeof node.type !== 'string') return;
    node.file = file;
    if (visit(node) === false) return;
    for (const key of Object.keys(node)) {
        if (key === 'file' || key === 'parent') continue;
        const children = Array.isArray(node[key]) ? node[key] : [node[key]];
        for (const child of children) {
            if (!child || typeof child.type !== 'string') continue;
            child.parent = node;
            walk(child, file, visit);
        }
    }
}

// The fields of the message read in the function around its switch, before
// the switch picks the case: read for every message, where it has them.
function readsAround(s, name, functions) {
    let f = s.parent;
    while (f && !/Function/.test(f.type)) f = f.parent;
    if (!f) return [];
    const reads = [];
    readsOf(f.body, name, functions, reads, new Set(), s);
    return reads;
}

function keyName(property) {
    if (property.type !== 'Property' || property.computed) return null;
    return property.key.type === 'Identifier' ? property.key.name : String(property.key.value);
}

function isString(node) {
    return node && node.type === 'Literal' && typeof node.value === 'string';
}

// The messages a side builds: {op: '...', ...} with exactly the declared fields.
function checkSent(node, side, sends, sent) {
    if (node.type !== 'ObjectExpression') return;
    const op = node.properties.find(function (p) { return keyName(p) === 'op'; });
    if (!op || !isString(op.value)) return;
    const name = op.value.value, fields = sends.get(name);
    if (!fields) {
        fault(node, `the ${side} sends '${name}', which it has no message of that name to send`);
        return;
    }
    sent.add(name);
    const keys = node.properties.map(keyName).filter(function (k) { return k !== 'op'; });
    for (const k of keys)
        if (!fields.includes(k)) fault(node, `'${name}' has no field '${k}'`);
    for (const f of fields)
        if (!keys.includes(f)) fault(node, `'${name}' is sent without its field '${f}'`);
}

// The fields of `name` read in `body` (but not under `skip`), following the
// message into the functions it is handed to (by their position among the
// arguments).
function readsOf(body, name, functions, reads, seen, skip) {
    walk(body, body.file, function (node) {
        if (node === skip) return false;
        if (node.type === 'MemberExpression' && !node.computed &&
            node.object.type === 'Identifier' && node.object.name === name)
            reads.push({field: node.property.name, node: node});
        if (node.type !== 'CallExpression' || node.callee.type !== 'Identifier') return;
        node.arguments.forEach(function (arg, k) {
            const f = functions.get(node.callee.name);
            if (arg.type !== 'Identifier' || arg.name !== name || !f || !f.params[k]) return;
            if (seen.has(f.id.name + '/' + k) || f.params[k].type !== 'Identifier') return;
            seen.add(f.id.name + '/' + k);
            readsOf(f.body, f.params[k].name, functions, reads, seen);
        });
    });
}

// The side's one switch on a message's op: a case for each message it
// receives, reading only its declared fields, and every one of them.
function checkReceived(switches, side, receives, functions) {
    if (switches.length !== 1) {
        fault(null, `the ${side} reads its messages in ${switches.length} switches, not one`);
        if (switches.length === 0) return;
    }
    const s = switches[0], name = s.discriminant.object.name;
    const around = readsAround(s, name, functions);
    for (const r of around)
        if (![...receives.values()].some(function (fields) { return fields.includes(r.field); }))
            fault(r.node, `no message the ${side} receives has a field '${r.field}'`);
    const handled = new Set();
    for (const c of s.cases) {
        if (!isString(c.test)) continue;
        const op = c.test.value, fields = receives.get(op);
        handled.add(op);
        if (!fields) {
            fault(c, `the ${side} reads '${op}', which is no message it receives`);
            continue;
        }
        const reads = [];
        for (const statement of c.consequent) readsOf(statement, name, functions, reads, new Set());
        for (const r of reads)
            if (r.field !== 'op' && !fields.includes(r.field))
                fault(r.node, `'${op}' has no field '${r.field}'`);
        for (const f of fields)
            if (!reads.concat(around).some(function (r) { return r.field === f; }))
                fault(c, `the ${side} never reads '${op}' field '${f}'`);
    }
    for (const op of receives.keys())
        if (!handled.has(op)) fault(s, `the ${side} has no case for '${op}'`);
}

function checkSide(protocol, side, files) {
    const sends = messagesOf(protocol, Sides[side].sends);
    const receives = messagesOf(protocol, Sides[side].receives);
    const functions = new Map(), switches = [], sent = new Set();
    for (const file of files) {
        const tree = acorn.parse(fs.readFileSync(file, 'utf8'), {ecmaVersion: 'latest', locations: true});
        walk(tree, file, function (node) {
            if (node.type === 'FunctionDeclaration') functions.set(node.id.name, node);
            if (node.type === 'SwitchStatement' && node.discriminant.type === 'MemberExpression' &&
                !node.discriminant.computed && node.discriminant.property.name === 'op')
                switches.push(node);
            checkSent(node, side, sends, sent);
        });
    }
    for (const op of sends.keys())
        if (!sent.has(op)) fault(null, `the ${side} never sends '${op}'`);
    checkReceived(switches, side, receives, functions);
}

function main(args) {
    const files = {page: [], worker: []};
    let side = null;
    for (const a of args.slice(1)) {
        if (a === '--page' || a === '--worker') side = a.slice(2);
        else if (side) files[side].push(a);
    }
    if (!args[0] || !files.page.length || !files.worker.length) {
        console.error('usage: check_page_protocol.js <page_tables.js> --page <file.js>... ' +
                      '--worker <file.js>...');
        process.exit(2);
    }
    const protocol = declaredProtocol(args[0]);
    checkSide(protocol, 'page', files.page);
    checkSide(protocol, 'worker', files.worker);
    for (const f of faults) console.error('check_page_protocol: ' + f);
    process.exit(faults.length ? 1 : 0);
}

main(process.argv.slice(2));
