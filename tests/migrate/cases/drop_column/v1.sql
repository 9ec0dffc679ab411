CREATE TABLE note (title TEXT, body TEXT, legacy INTEGER, created TEXT);
