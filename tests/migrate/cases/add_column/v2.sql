CREATE TABLE person (id INTEGER PRIMARY KEY, name TEXT, age INTEGER,
  nickname TEXT,
  score REAL DEFAULT 0.5,
  email TEXT NOT NULL DEFAULT '' COLLATE NOCASE CHECK (length(email) < 200),
  photo BLOB);
