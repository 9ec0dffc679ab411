CREATE TABLE reading (id INTEGER PRIMARY KEY, value TEXT, taken INTEGER, flag);
