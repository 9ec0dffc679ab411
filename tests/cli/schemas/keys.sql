-- Every kind of key: the rowid's alias, a composite key, keys that are not the rowid (text, INT,
-- a blob), WITHOUT ROWID, and no key at all; with the indexes, triggers, foreign keys and views
-- around them, and rows as an app would hold them.
PRAGMA user_version = 3;
CREATE TABLE account (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  email TEXT NOT NULL UNIQUE,
  created TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP
);
CREATE TABLE membership (
  user_id INTEGER NOT NULL REFERENCES account (id) ON DELETE CASCADE,
  group_id INTEGER NOT NULL,
  role TEXT DEFAULT 'member',
  PRIMARY KEY (user_id, group_id)
);
CREATE TABLE setting (name TEXT PRIMARY KEY, value TEXT);
CREATE TABLE legacy (id INT PRIMARY KEY, label TEXT);
CREATE TABLE kv (k TEXT NOT NULL, v BLOB, PRIMARY KEY (k)) WITHOUT ROWID;
CREATE TABLE event_log (at INTEGER, message TEXT);
CREATE TABLE blob_key (hash BLOB PRIMARY KEY, size INTEGER);
CREATE INDEX account_created ON account (created DESC);
CREATE UNIQUE INDEX legacy_label ON legacy (label COLLATE NOCASE) WHERE label IS NOT NULL;
CREATE TRIGGER account_touch AFTER UPDATE ON account
BEGIN
  UPDATE account SET email = email WHERE id = NEW.id;
END;
CREATE VIEW member_emails AS
  SELECT a.email, m.role FROM membership AS m JOIN account AS a ON a.id = m.user_id;

INSERT INTO account (id, email, created) VALUES (1, 'ann@example.org', '2024-01-02 03:04:05');
INSERT INTO account (id, email) VALUES (7, 'bob@example.org');
INSERT INTO membership VALUES (1, 10, 'owner'), (1, 11, NULL), (7, 10, 'member');
INSERT INTO setting VALUES ('theme', 'dark'), ('it''s', NULL);
INSERT INTO legacy VALUES (5, 'five'), (3, NULL), (9, 'nine');
INSERT INTO kv VALUES ('a', x'00ff'), ('b', NULL);
INSERT INTO event_log VALUES (1, 'start'), (1, 'start'), (NULL, NULL), (2, 'stop');
INSERT INTO blob_key VALUES (x'deadbeef', 4), (x'00', NULL);
