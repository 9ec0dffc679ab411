-- Values as SQLite stores them: NULL in every nullable column, large integers, reals that need
-- more than six digits, text in a NUMERIC column, dates as text and as numbers, real blobs,
-- empty text and an empty blob, text with quotes and letters beyond ASCII.
PRAGMA user_version = 7;
CREATE TABLE reading (
  id INTEGER PRIMARY KEY,
  amount NUMERIC,
  price DECIMAL(10,2),
  done BOOLEAN NOT NULL DEFAULT 0,
  taken DATETIME,
  ratio REAL,
  big INTEGER,
  photo BLOB,
  note TEXT,
  anything
);
INSERT INTO reading VALUES (1, NULL, NULL, 0, NULL, NULL, NULL, NULL, NULL, NULL);
INSERT INTO reading VALUES (2, 'n/a', 19.99, 1, '2024-01-02 03:04:05', 0.1,
  9223372036854775807, x'00ff10', 'ünïcode "quoted" \ back', 'text only');
INSERT INTO reading VALUES (3, 12, 1234567.89, 1, 1700000000000, 1e300,
  -9223372036854775808, x'', '', '');
INSERT INTO reading VALUES (4, 3.14159265358979, 7, 0, '2024-02-29', -2.5, 0, x'ff', 'x', NULL);
