CREATE TABLE account (id INTEGER PRIMARY KEY, email TEXT, balance INTEGER, note TEXT);
