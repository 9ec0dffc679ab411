-- Names that Java or SQL cannot take as they stand: SQL and Java keywords, a space, a class the
-- generated code uses, a table named with a space and capitals, a column named rowid, generated
-- columns, a STRICT table, a CHECK, a full-text table (whose own tables SQLite makes); and the
-- table Android keeps in every app's database, which the app's own helper must not create again.
PRAGMA user_version = 1;
CREATE TABLE "order" (
  id INTEGER PRIMARY KEY,
  "group" TEXT,
  class TEXT,
  "first name" TEXT NOT NULL,
  "select" INTEGER
);
CREATE TABLE cursor (id INTEGER PRIMARY KEY, value BLOB);
CREATE TABLE "Line Item" (
  orderId INTEGER REFERENCES "order" (id),
  qty INTEGER CHECK (qty > 0),
  PRIMARY KEY (orderId, qty)
);
CREATE TABLE odd (rowid TEXT, data TEXT);
CREATE TABLE counts (id INTEGER PRIMARY KEY, n INTEGER NOT NULL) STRICT;
CREATE TABLE shape (
  a INTEGER,
  b INTEGER GENERATED ALWAYS AS (a * 2) STORED,
  c TEXT AS (upper(c2)) VIRTUAL,
  c2 TEXT
);
CREATE TABLE android_metadata (locale TEXT);
CREATE VIEW "first names" AS SELECT "first name" FROM "order";

INSERT INTO "order" VALUES (1, 'g', 'c', 'Ann', 1), (2, NULL, NULL, 'Bob', NULL);
INSERT INTO cursor VALUES (1, x'0102'), (2, NULL);
INSERT INTO "Line Item" VALUES (1, 2), (1, 3), (2, 1);
INSERT INTO odd VALUES ('r1', 'one'), ('r1', 'one'), (NULL, 'three');
INSERT INTO counts VALUES (1, 10), (2, 0);
INSERT INTO shape (a, c2) VALUES (1, 'x'), (NULL, NULL);
INSERT INTO android_metadata VALUES ('en_US');
CREATE VIRTUAL TABLE note_search USING fts4 (title, body);
INSERT INTO note_search (title, body) VALUES ('first', 'a note'), ('second', NULL);
