// Runs every step that migrate wrote for the upgrade cases on the SQLite of each sql.js release
// at or above the case's minimum SDK: version 1 made and filled, the steps run in one
// transaction as onUpgrade runs them, and the result held against a fresh version of the last
// schema. A step that uses RENAME COLUMN or DROP COLUMN must fail on every release below its
// minimum SDK, so this test would catch a step written for the wrong SDK.
//
//   node run-steps.js WORK SQLJS
//
// WORK is what write_migration_cases wrote; SQLJS holds node_modules/sqljs-<release>.
'use strict';
const fs = require('fs');
const path = require('path');

// Each release, its SQLite, and the lowest Android API level whose SQLite it stands for.
const RELEASES = [
  ['0.2.21', '3.8.7', 21], ['0.3.2', '3.11', 24], ['0.4.0', '3.15', 26], ['0.5.0', '3.22', 28],
  ['1.0.0', '3.28', 30], ['1.8.0', '3.39', 34], ['1.10.1', '3.45', 35], ['1.14.0', '3.49', 36],
];

const [work, sqljs] = process.argv.slice(2);
let failures = 0;
function fail(label, message) {
  failures++;
  console.error('FAIL ' + label + ': ' + message);
}

// Releases before 1.0 are asm.js builds that export the module itself; later ones export a
// function that loads the WebAssembly build.
async function openDatabase(release) {
  const loaded = require(path.resolve(sqljs, 'node_modules', 'sqljs-' + release));
  const SQL = typeof loaded === 'function' ? await loaded() : loaded;
  return new SQL.Database();
}

function rows(db, sql) {
  const result = db.exec(sql);
  return result.length ? result[0].values : [];
}

function quoted(name) {
  return '"' + name.replace(/"/g, '""') + '"';
}

// The same pragmas on every release: table_info, index_list, index_info and foreign_key_list
// are as old as 3.8.7.
function schema(db) {
  const out = [];
  const objects = rows(db, "SELECT type, name, sql FROM sqlite_master WHERE name NOT LIKE " +
      "'sqlite_autoindex%' ORDER BY type, name");
  for (const [type, name, sql] of objects) {
    out.push(type + ' ' + name);
    if (type !== 'table') {
      out.push(sql);
      continue;
    }
    for (const column of rows(db, 'PRAGMA table_info(' + quoted(name) + ')'))
      out.push(column.slice(1).join('|'));
    const indexes = rows(db, 'PRAGMA index_list(' + quoted(name) + ')')
        .sort((a, b) => String(a[1]).localeCompare(String(b[1])));
    for (const index of indexes) {
      const parts = rows(db, 'PRAGMA index_info(' + quoted(index[1]) + ')').map((p) => p.join('|'));
      out.push('index ' + index.slice(2).join('|') + ' ' + parts.join(','));
    }
    for (const key of rows(db, 'PRAGMA foreign_key_list(' + quoted(name) + ')'))
      out.push('references ' + key.slice(2).join('|'));
  }
  return out.join('\n');
}

// The SQL of each db.execSQL in a step class: its Java string literals, which JSON reads alike.
function stepStatements(file) {
  const java = fs.readFileSync(file, 'utf8');
  const calls = java.match(/db\.execSQL\((?:\s*\+?\s*"(?:[^"\\]|\\.)*")+\);/g) || [];
  return calls.map((call) => call.match(/"(?:[^"\\]|\\.)*"/g).map((l) => JSON.parse(l)).join(''));
}

// Each table and its row count, "person 2, tag 0", sqlite_sequence left out.
function counts(db) {
  return rows(db, "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE " +
      "'sqlite_%' ORDER BY name")
      .map(([table]) => table + ' ' + rows(db, 'SELECT count(*) FROM ' + quoted(table))[0][0])
      .join(', ');
}

// Version 1 filled as the app fills it, then every step in one transaction. Throws what SQLite
// reports; returns the database, which the caller closes, and the row counts before.
async function upgrade(release, fixture, steps) {
  const db = await openDatabase(release);
  try {
    return upgradeIn(db, fixture, steps);
  } catch (e) {
    db.close();
    throw e;
  }
}

function upgradeIn(db, fixture, steps) {
  for (const statement of fixture.versions[0]) db.run(statement);
  db.run('PRAGMA foreign_keys = ON');
  for (const row of fixture.rows) db.run(row);
  db.run('PRAGMA foreign_keys = OFF');
  const before = counts(db);
  db.run('BEGIN');
  for (const step of steps)
    for (const statement of step) db.run(statement);
  const broken = rows(db, 'PRAGMA foreign_key_check');
  if (broken.length)
    throw new Error('foreign keys broken: ' + JSON.stringify(broken));
  db.run('COMMIT');
  return {db, before};
}

(async () => {
  const cases = fs.readFileSync(path.join(work, 'cases.txt'), 'utf8').split('\n').filter(Boolean);
  let runs = 0;
  for (const name of cases) {
    const fixture = JSON.parse(fs.readFileSync(path.join(work, name + '.json'), 'utf8'));
    const steps = [];
    for (let v = 2; v <= fixture.versions.length; ++v)
      steps.push(stepStatements(path.join(work, 'src', 'cases', name,
          'Migration' + (v - 1) + 'To' + v + '.java')));
    const sql = steps.flat().join('\n');
    const newer = /RENAME COLUMN|DROP COLUMN/.test(sql);
    for (const [release, sqlite, api] of RELEASES) {
      const label = name + ' on SQLite ' + sqlite + ' (sql.js ' + release + ', API ' + api + ')';
      if (api < fixture.minSdk) {
        if (!newer)
          continue;
        try {
          (await upgrade(release, fixture, steps)).db.close();
          fail(label, 'a step for API ' + fixture.minSdk + ' ran where its SQL is missing');
        } catch (expected) {
          if (!/syntax error/.test(String(expected.message)))
            fail(label, 'failed otherwise than on the missing SQL: ' + expected.message);
        }
        continue;
      }
      ++runs;
      let upgraded;
      try {
        upgraded = await upgrade(release, fixture, steps);
      } catch (e) {
        fail(label, 'the upgrade failed: ' + e.message);
        continue;
      }
      const fresh = await openDatabase(release);
      for (const statement of fixture.versions[fixture.versions.length - 1]) fresh.run(statement);
      const got = schema(upgraded.db);
      const expected = schema(fresh);
      if (got !== expected)
        fail(label, 'the schema differs:\n--- fresh\n' + expected + '\n--- upgraded\n' + got);
      const after = counts(upgraded.db);
      const renamed = upgraded.before.replace(/[^ ,]+(?= \d)/g, (table) =>
          fixture.renamedTables[table] || table);
      for (const table of renamed.split(', '))
        if (!after.split(', ').includes(table))
          fail(label, 'rows lost: before ' + upgraded.before + '; after ' + after);
      upgraded.db.close();
      fresh.close();
    }
  }
  if (failures) {
    console.error(failures + ' failure(s)');
    process.exit(1);
  }
  console.log(runs + ' upgrades on ' + RELEASES.length + ' SQLite releases passed');
})().catch((e) => {
  console.error(e);
  process.exit(1);
});
