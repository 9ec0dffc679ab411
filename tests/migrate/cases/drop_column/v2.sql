CREATE TABLE note (title TEXT, body TEXT, created TEXT);
